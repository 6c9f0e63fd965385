/*
 * Checks the analytics sink that writes each event as one JSON line, and the reader that turns
 * such a file back into events. Writing appends across sink instances, reading passes over lines
 * it cannot use, and a file that cannot be opened costs the events but never disturbs the caller.
 */
#include "services/JsonLinesAnalyticsSink.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ringfort;

TEST(JsonLinesAnalyticsSink, AppendsOneLinePerEventAndReadsThemBackInOrder) {
    TempFolder folder;
    std::vector<AnalyticsEvent> sent = {
        {"ByteBrew", "Run", {{"RunCount", "1"}, {"Wave", "1"}, {"Status", "Started"}}},
        {"ByteBrew", "OpenD0", {}},
        {"Firebase", "quote \" and\nline", {{"k\u00e9y", "v\u00e0lue"}}},
    };
    {
        JsonLinesAnalyticsSink sink(folder / "events.jsonl");
        sink.Send(sent[0]);
        sink.Send(sent[1]);
    }
    // A second sink on the same path must add to the file, not truncate it, or the first two
    // events would be gone.
    JsonLinesAnalyticsSink again(folder / "events.jsonl");
    again.Send(sent[2]);
    // The quote, the line break and the accented letters must all survive; an unescaped line break
    // would split the third event in two.
    EXPECT_EQ(JsonLinesAnalyticsSink::ReadAll(folder / "events.jsonl"), sent);

    std::ifstream in(folder / "events.jsonl");
    std::string first;
    std::getline(in, first);
    // Parameters keep the order they were given in: sorted by name, Status would come before Wave.
    EXPECT_EQ(first,
              R"({"service":"ByteBrew","name":"Run","parameters":{"RunCount":"1","Wave":"1","Status":"Started"}})");
}

TEST(JsonLinesAnalyticsSink, ReadingSkipsLinesThatAreNoEvent) {
    TempFolder folder;
    folder.Put("events.jsonl",
               "{\"service\":\"ByteBrew\",\"name\":\"A\",\"parameters\":{}}\n"
               "not json\n"
               "{\"name\":\"no service\"}\n"
               "{\"service\":\"ByteBrew\",\"name\":\"B\",\"parameters\":{\"n\":\"1\"}}\n"
               "{\"service\":\"ByteBrew\",\"name\":\"C\",\"param");
    // Of the five lines only the first and fourth are events. The last breaks off mid-word, as a
    // write cut short would leave it.
    auto events = JsonLinesAnalyticsSink::ReadAll(folder / "events.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "A");
    EXPECT_EQ(events[1].Name, "B");
    EXPECT_EQ(*events[1].Find("n"), "1");
    EXPECT_EQ(events[1].Find("missing"), nullptr);
    EXPECT_TRUE(JsonLinesAnalyticsSink::ReadAll(folder / "no-such-file").empty());
}

TEST(JsonLinesAnalyticsSink, AnUnwritableFileIsNoFailureForTheGame) {
    TempFolder folder;
    // The parent folder does not exist and must not be created; both sends simply have no effect.
    JsonLinesAnalyticsSink sink(folder / "missing-folder" / "events.jsonl");
    sink.Send({"ByteBrew", "A", {}});
    sink.Send({"ByteBrew", "B", {}});
    EXPECT_FALSE(std::filesystem::exists(sink.Path()));
}
