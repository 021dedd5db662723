/*
 * Checks whether content comes from the download folder or the built-in resources, and what config
 * values and translated texts fall back to when a file is missing or malformed. `resources` holds
 * the built-in side and the "phone" folder the downloaded one; Launch() starts a new run, which
 * chooses between them afresh. TakeErrors() empties the log of errors, so a check covers just what
 * came after the previous call.
 */
#include "host/device/device.h"
#include "session/content_manager.h"
#include "session/game_config.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "session_fixture.h"

namespace marivole {
namespace {

using ContentTest = SessionTest;

TEST_F(ContentTest, TheDownloadFolderServesOnlyWhenItsChapterListIsNewer) {
    for (const char* name : {"Levels/one", "Levels/two", "both", "xml"}) resources.Add(name, "built in");
    // Each file holds its own name, so a result tells which one served it.
    for (const char* file : {"Levels/one.bytes", "both.txt", "both.xml", "xml.xml", "../secret.txt"}) {
        folder.Write(std::filesystem::path("phone") / file, file);
    }
    // Version 5 only equals the built-in list's, and a download has to be higher.
    folder.Write("phone/Levels/chapters.txt", R"({"version": 5})");
    EXPECT_EQ(ContentManager::LoadTextFile("both"), "built in");

    folder.Write("phone/Levels/chapters.txt", R"({"version": 6, "chapters": [{"levels": 2, "bonus": 0}]})");
    EXPECT_EQ(ContentManager::LoadTextFile("both"), "built in") << "the decision holds for the run";
    Launch();
    EXPECT_TRUE(Logged("content found in download folder, version: 6, local: 5, use download: True"));
    EXPECT_EQ(Progress(), "00");
    // A .txt file goes before an .xml one of the same name.
    EXPECT_EQ(ContentManager::LoadTextFile("both"), "both.txt");
    EXPECT_EQ(ContentManager::LoadTextFile("xml"), "xml.xml");
    EXPECT_EQ(ContentManager::LoadBinaryFile("Levels/one"), ToBytes("Levels/one.bytes"));
    EXPECT_EQ(ContentManager::LoadBinaryFile("Levels/two"), ToBytes("built in"));
    // The file exists beside the phone folder, but a name that climbs out of it is refused.
    EXPECT_FALSE(ContentManager::LoadTextFile("../secret"));
}

TEST_F(ContentTest, MalformedDownloadsGiveWayToTheBuiltInContent) {
    resources.Add("Configs/config", R"({"Narration": true})");
    folder.Write("phone/Configs/config.txt", "{oops");
    // Version 9 beats the built-in 5, so the number alone must not decide. In the last list each
    // count fits an int, but their sum of 4,000,000,000 does not.
    for (const char* list : {"{oops", R"({"version": "9"})", R"({"version": 9})", R"({"version": 9, "chapters": [4]})",
                             R"({"version": 9, "chapters": [{"levels": -1, "bonus": 0}]})",
                             R"({"version": 9, "chapters": [{"levels": 2000000000, "bonus": 2000000000}]})"}) {
        folder.Write("phone/Levels/chapters.txt", list);
        Launch();
        EXPECT_EQ(Progress(), "000 - -") << list;
        EXPECT_TRUE(GameConfig::GetBoolValue("Narration"));
        EXPECT_FALSE(TakeErrors().empty());
    }
}

TEST_F(ContentTest, AMalformedTunablesFileIsReportedOnceAndLookupsStayQuiet) {
    // This is valid JSON, but an array has no keys. The first lookup reports it, and later ones
    // return defaults silently.
    resources.Add("Configs/config", R"(["days", 9])");
    EXPECT_EQ(GameConfig::GetIntValue("days", 3), 3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(GameConfig::GetBoolValue("Narration"));
    EXPECT_EQ(GameConfig::GetStringValue("name"), "");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ContentTest, TunablesFallBackToTheCallersDefault) {
    resources.Hide("Configs/config");
    EXPECT_EQ(GameConfig::GetIntValue("days", 3), 3);
    // A missing file is not remembered as such: the next lookup finds the one added here.
    resources.Add("Configs/config", R"({"days": 9, "name": "x"})");
    EXPECT_EQ(GameConfig::GetIntValue("days", 3), 9);
    EXPECT_EQ(GameConfig::GetIntValue("name", 3), 3);
    EXPECT_EQ(GameConfig::GetStringValue("missing"), "");
}

TEST_F(ContentTest, TheDevicesLanguagePicksTheLocale) {
    // The language decides and any encoding or modifier is dropped; only for Chinese does the
    // region matter, with zh_TW apart from zh_CN.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "de_DE"}, {"pt-PT", "pt_BR"}, {"fr", "fr_FR"},    {"es_MX", "es_ES"},
        {"it_IT@euro", "it_IT"},  {"ja_JP", "ja_JP"}, {"ko_KR", "ko_KR"}, {"ru_RU", "ru_RU"},
        {"zh_TW.UTF-8", "zh_TW"}, {"zh_HK", "zh_CN"}, {"pl_PL", "en_US"}, {"C", "en_US"}};
    for (const auto& [device, expected] : cases) {
        Device::SetLocale(device);
        EXPECT_EQ(Locale::DetectLocale(), expected) << device;
    }
}

TEST_F(ContentTest, TextFilesAreReadPairByPairAndEnglishStandsInForAMissingOne) {
    resources.Hide("Texts/texts_de_DE");
    // After a header line, keys and values alternate, with either kind of line ending. The first
    // of two equal keys wins.
    resources.Add("Texts/texts_en_US",
                  "header\r\nA\r\nfirst\\nline\r\nA\nagain\nCOUNT\n{0} of {0}\n"
                  "TINT\n<color1>a</color1><color4>b</color4><color5>c</color5>\nLAST\nno line break");
    Device::SetLocale("de_DE");
    EXPECT_EQ(Locale::GetCurrentLocale(), "de_DE");
    EXPECT_TRUE(Logged("Cannot load texts for locale de_DE from file Texts/texts_de_DE"));
    EXPECT_EQ(Locale::GetString("A"), "first\nline");
    EXPECT_EQ(Locale::GetString("COUNT", 7), "7 of 7");
    EXPECT_EQ(Locale::GetString("TINT"),
              "<color=#FFFFFFFF>a</color><color=#000000FF>b</color><color=#12ABEF00>c</color>");
    // A last value without a line break is not taken, and a key without text reads as itself plus
    // a star.
    EXPECT_EQ(Locale::GetString("LAST"), "LAST*");
}

TEST_F(ContentTest, ChangingTheLocaleReadsTheTextsOnlyForANewOne) {
    resources.Add("Texts/texts_en_US", "header\nHELLO\nHello\n");
    resources.Add("Texts/texts_fr_FR", "header\nHELLO\nBonjour\n");
    Locale::ChangeLocale("en_US");
    EXPECT_EQ(Locale::GetString("HELLO"), "Hello");
    Locale::ChangeLocale("fr_FR");
    EXPECT_EQ(Locale::GetCurrentLocale(), "fr_FR");
    EXPECT_EQ(Locale::GetString("HELLO"), "Bonjour");
    // With the file hidden, a second read would fall back to the English "Hello".
    resources.Hide("Texts/texts_fr_FR");
    Locale::ChangeLocale("fr_FR");
    EXPECT_EQ(Locale::GetString("HELLO"), "Bonjour") << "the same locale is not read again";
    Locale::ChangeLocale("pl_PL");  // which has no texts
    EXPECT_EQ(Locale::GetString("HELLO"), "Hello");
}

}  // namespace
}  // namespace marivole
