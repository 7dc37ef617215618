/*
 * Pins the JSON form of a record whose members cover numbers, an enum, a list, an optional nested
 * record, a map, a date and raw JSON. A record names its members once, in Fields, and both
 * DeserializeJson and SerializeJson rely on that list. The tests go from an exact round trip,
 * through input with gaps, to input that must throw.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tessary {
namespace {

enum class Status { Locked = 6, Started = 7 };

struct Word {
    std::u16string Text;
    void Fields(JsonFields& json) { json.Required("text", Text); }
};

struct Save {
    int Level = 1;
    int64_t Ticks = 0;
    float Ratio = 0;
    Status State = Status::Locked;
    std::vector<char16_t> Letters;
    std::optional<Word> Riddle;
    std::string Title = "untitled";
    std::map<int, bool> Seen;
    DateTime Date;
    RawJson Config;

    // The order of these calls matters: the round trip compares the whole written text, so its
    // keys must come out in this order.
    void Fields(JsonFields& json) {
        json("level", Level)("ticks", Ticks)("ratio", Ratio)("state", State)("letters", Letters)("riddle", Riddle);
        json("title", Title)("seen", Seen)("Date", Date)("config", Config);
    }
};

TEST(Json, TheStoredFormRoundTripsUnchanged) {
    const std::string stored = R"({"level":3,"ticks":638448084000000001,"ratio":0.1,"state":7,"letters":["É","Ø"],)"
                               R"("riddle":null,"title":"Forêt","seen":{"2":true},)"
                               R"("Date":"2024-05-06T14:03:07.1234567Z","config":{"z":1,"a":[2]}})";
    const auto save = DeserializeJson<Save>(stored);
    // At this size neighbouring doubles are 128 apart, so a detour through double would lose the
    // final 1.
    EXPECT_EQ(save.Ticks, 638'448'084'000'000'001);
    EXPECT_EQ(save.Letters, (std::vector{u'É', u'Ø'}));
    EXPECT_EQ(SerializeJson(save), stored);
}

TEST(Json, MissingKeysKeepDefaultsAndNullEmptiesATextOrList) {
    // "STATE" still reaches the member stored as "state", and the unknown key is passed over.
    const auto save =
        DeserializeJson<Save>(R"({"unknown":1,"STATE":7,"title":null,"letters":null,"riddle":{"text":"ÉTÉ"}})");
    EXPECT_EQ(save.Level, 1);
    EXPECT_EQ(save.State, Status::Started);
    EXPECT_EQ(save.Title, "");
    EXPECT_EQ(save.Riddle.value().Text, u"ÉTÉ");
}

TEST(Json, DamagedDocumentsAreRefused) {
    // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits.
    for (const char* text : {"", "null", "[]", R"({"level":)", R"({"level":"three"})", R"({"level":1.5})",
                             R"({"level":4294967296})", R"({"letters":["AB"]})", R"({"letters":{}})",
                             R"({"riddle":{}})", R"({"seen":{"x":true}})", R"({"Date":"soon"})"}) {
        EXPECT_THROW(DeserializeJson<Save>(text), JsonException) << text;
    }
}

}  // namespace
}  // namespace tessary
