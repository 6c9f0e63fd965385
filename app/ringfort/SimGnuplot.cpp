/*
 * Draws a SimChart by writing a data file and a script into a temporary folder and running gnuplot
 * on them through the shell. Data and Script have to agree on the columns: the run number first,
 * then one column per line in the order of the chart. Draw is the step with side effects; it
 * collects gnuplot's error output for the message and removes the folder whether or not the
 * drawing worked.
 */
#include "app/ringfort/SimGnuplot.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ringfort {

namespace {

// gnuplot's single-quoted strings end only at a quote; ours never hold one.
std::string Quoted(std::string text) {
    // A quote inside the text would end the string early, so "the player's run" is written with a
    // backtick instead. Draw also uses this for the shell command, where single quotes follow the
    // same rule.
    for (char& c : text)
        if (c == '\'') c = '`';
    return "'" + text + "'";
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    // Flushing before the check brings out write errors such as a full disk; a file that could not
    // be opened also leaves the stream failed and gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace

bool SimGnuplot::IsInstalled() {
    const char* path = std::getenv("PATH");
    // An unset PATH is treated as empty and gives false. The folders are only searched for an
    // executable; gnuplot itself is not started.
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((std::filesystem::path(folder) / "gnuplot").c_str(), X_OK) == 0) return true;
    return false;
}

std::string SimGnuplot::Data(const SimChart& chart) {
    std::ostringstream out;
    // 17 significant digits are enough to restore a double exactly.
    out.precision(17);
    // A row is written for every run of the longest line, and shorter lines are filled with NaN so
    // that the columns stay in place. With lines of 3 and 2 runs, the third row could read "3 30
    // NaN", and gnuplot draws no point for the NaN.
    for (std::size_t run = 0; run < chart.RunCount(); ++run) {
        out << run + 1;
        for (const SimChart::Series& line : chart.Lines)
            if (run < line.Values.size())
                out << ' ' << line.Values[run];
            else
                out << " NaN";
        out << '\n';
    }
    return out.str();
}

std::string SimGnuplot::Script(const SimChart& chart, const std::string& dataPath, const std::string& pngPath) {
    std::ostringstream out;
    out << "set terminal pngcairo size 1200,700 font 'DejaVu Sans,12'\n"
        << "set output " << Quoted(pngPath) << "\n"
        << "set title " << Quoted(chart.Title) << " font ',17'\n"
        << "set xlabel 'run' font ',13'\nset ylabel " << Quoted(chart.YLabel) << " font ',13'\n"
        << "set grid\nset key left top opaque box\nset xrange [1:*]\n"
        // Room above the highest value, so the top line is not drawn on the border.
        << "set offsets 0, 0, graph 0.06, 0\n";
    if (chart.LogY)
        out << "set logscale y\nset format y '%.0s%c'\n";
    else
        out << "set yrange [0:*]\n";  // counts, waves and minutes read best from zero
    for (std::size_t i = 0; i < chart.Lines.size(); ++i)
        for (const SimChart::Mark& mark : chart.Lines[i].Marks) {
            // Marks count runs from 0, the x axis from 1.
            const std::size_t run = mark.Run + 1;
            out << "set arrow from " << run << ", graph 0 to " << run << ", graph 1 nohead dashtype 2 linecolor "
                << i + 1 << "\n"
                << "set label " << Quoted(mark.Label) << " at " << run << ", graph 0.03 rotate by 90 offset -0.6, 0 "
                << "textcolor lt " << i + 1 << "\n";
        }
    // The plot command draws at once with the settings made so far, so it has to come last. Line i
    // reads column i + 2, because column 1 holds the run, and has colour i + 1 like its marks.
    out << "plot ";
    for (std::size_t i = 0; i < chart.Lines.size(); ++i)
        out << (i ? ", " : "") << Quoted(dataPath) << " using 1:" << i + 2
            << " with linespoints linewidth 1.5 pointsize 0.5 linecolor " << i + 1 << " title "
            << Quoted(chart.Lines[i].Label);
    out << "\n";
    return out.str();
}

bool SimGnuplot::Draw(const SimChart& chart, const std::string& pngPath, std::string& error) {
    // Together with the process id, the counter gives every call its own folder, so drawings
    // running at the same time do not overwrite each other's files.
    static std::atomic<int> next{0};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("ringfort-gnuplot-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::create_directories(folder);
    const std::filesystem::path data = folder / "chart.dat", script = folder / "chart.gp", log = folder / "gnuplot.log";
    bool ok = WriteFile(data, Data(chart)) &&
              WriteFile(script, Script(chart, data.string(), std::filesystem::absolute(pngPath).string()));
    if (!ok) error = "cannot write the gnuplot files in " + folder.string();
    // A nonzero status means that the shell or gnuplot failed. The log has to be read here, before
    // the folder is removed below.
    if (ok && std::system(("gnuplot " + Quoted(script.string()) + " 2> " + Quoted(log.string())).c_str()) != 0) {
        std::ifstream in(log);
        error = "gnuplot failed: " + std::string(std::istreambuf_iterator<char>(in), {});
        ok = false;
    }
    std::filesystem::remove_all(folder);
    return ok;
}

}  // namespace ringfort
