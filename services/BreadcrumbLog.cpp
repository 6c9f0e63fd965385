/*
 * Adds a time stamp to a line, queues it, drops the oldest beyond the capacity and writes the
 * whole queue out again.
 */
#include "services/BreadcrumbLog.h"

#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"

#include <cstdio>
#include <iostream>

namespace ringfort {

BreadcrumbLog::BreadcrumbLog(std::filesystem::path path) : _path(std::move(path)) {}

void BreadcrumbLog::Leave(const std::string& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%10.3f ", Time::RealtimeSinceStartup());
    _lines.push_back(stamp + line);
    while (_lines.size() > CAPACITY) _lines.pop_front();
    std::string text;
    for (const std::string& kept : _lines) text += kept + '\n';
    // The error is reported once per object; later lines still try to write the file.
    if (!AtomicFile(_path).Write(text) && !_failureLogged) {
        std::cerr << "breadcrumbs: cannot write " << _path.string() << '\n';
        _failureLogged = true;
    }
}

}  // namespace ringfort
