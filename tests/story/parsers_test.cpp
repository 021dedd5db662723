/*
 * Feeds literal strings to the parsers of dialogue scripts, tutorial commands, tutorial directives
 * and tagged messages, and compares what comes out. Many of the inputs are malformed, and the
 * expected values then record which part is dropped and which part still counts.
 */
#include <gmock/gmock.h>

#include "story/narration/dialogue_script.h"
#include "story/overlays/tutorial_message.h"
#include "story/tutorials/tutorial_text.h"

namespace marivole {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(DialogueScript, TimingLinesSetTheLinesAfterThem) {
    // Timing carries over from line to line. After 3,2 the line +1,-1 adds to the first number
    // (3+1=4) and replaces the second. A word that is no number leaves the first at 4, and an
    // unreadable or absent second becomes 0. A tab or a lone carriage return ends a line too. The
    // start mark serves one line only, and a space before @ turns the line into speech.
    const auto script = ParseDialogueScript(
        "a\r\n\n@3, 2\tb\rc\n+1,-1\nd\n+swipe,4\ne\n@soon,long\nf\n@start\n@2\ng\nh\n @1,1\n@start \ni");
    EXPECT_THAT(script, ElementsAre(FieldsAre(0, 1, "", false, "a"), FieldsAre(3, 2, "", false, "b"),
                                    FieldsAre(3, 2, "", false, "c"), FieldsAre(4, -1, "", false, "d"),
                                    FieldsAre(4, 4, "swipe", false, "e"), FieldsAre(4, 0, "", false, "f"),
                                    FieldsAre(2, 0, "", true, "g"), FieldsAre(2, 0, "", false, "h"),
                                    FieldsAre(2, 0, "", false, " @1,1"), FieldsAre(2, 0, "", false, "i")));
}

TEST(DialogueScript, ASpeechLineHasASpeakerCommandsAndAMessage) {
    using enum PlayerKind;
    // The last four rows have no recognised speaker and so fall back to Girl: boy:KEY lacks the
    // space after its colon. The message starts after the first closing bracket, while commands
    // also need an opening bracket before it.
    const std::tuple<std::string_view, PlayerKind, std::string_view, std::string_view> cases[] = {
        {"BOY: [a, b]  KEY", Boy, "a, b", "KEY"},
        {"cat: KEY", Bot, "", "KEY"},
        {"bot: [a]", Bot, "a", ""},
        {"other: KEY", Boy, "", "KEY"},
        {"boy:KEY", Girl, "", "boy:KEY"},
        {"[a KEY", Girl, "", "[a KEY"},
        {"a] KEY", Girl, "", "KEY"},
        {"]a[ KEY", Girl, "", "a[ KEY"},
    };
    for (auto [line, speaker, commands, message] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(TakeSpeaker(line, Girl), speaker);
        EXPECT_EQ(extractCommands(line), commands);
        EXPECT_EQ(extractMessage(line), message);
    }
}

TEST(DialogueScript, AMalformedCommandIsNone) {
    // A number has to be whole, in range and one space away from its word, with nothing after it.
    for (const char* text : {"", "MOVELEFT", "stage", "stage one", "stage 1 2", "stage  1", "hidestage 1.5",
                             "showstage 99999999999", "setanim", "cutscene", "allowmove", "spotlights dim"}) {
        EXPECT_EQ(ParseDialogueCommand(text), std::nullopt) << text;
    }
}

TEST(TutorialCommands, SomeEndTheStringEvenWhenTheyAreMalformed) {
    using enum TutorialCommand::Verb;
    // Here ghosts, spawn and pulse end the string, so the last tooltip of the first row is lost. A
    // malformed pulse or spawn yields nothing but still swallows the ghosts after it.
    const std::pair<const char*, std::vector<TutorialCommand::Verb>> cases[] = {
        {" tutorial_undo; tooltip a ;highlight b; ghosts; tooltip c", {Tooltip, Highlight, Ghosts}},
        {"spawn hand; ghosts", {Spawn}},
        {"pulse finishingpoint; ghosts", {PulseFinishingPoints}},
        {"pulse doors; ghosts", {}},
        {"spawn delay soon hand; ghosts", {}},
        {"spawn delay 1", {}},
        {"spawn delayed_hand", {}},
        {"tooltip; ghosts now;;", {}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<TutorialCommand::Verb> verbs;
        for (const TutorialCommand& command : ParseTutorialCommands(text)) verbs.push_back(command.verb);
        EXPECT_EQ(verbs, expected) << text;
    }
}

TEST(TutorialDirectives, TheLaterWinsAndANumberThatIsNoneIsIgnored) {
    const TutorialDirectives read =
        ParseTutorialDirectives("text:A; textalign:center; text:B; textalign:right; scalex:2; scalex:wide; scaley:nan");
    // The later textalign replaces center and reads as MiddleLeft. The number 2 survives the word
    // wide, and nan leaves scaley at its default of 1.
    EXPECT_THAT(read.caption, FieldsAre("B", TextAnchor::MiddleLeft));
    EXPECT_EQ(read.scale, Vec2(2, 1));
}

TEST(TaggedMessage, OnlyLeadingTagsThatAreClosedCount) {
    // Closed tags at the front are taken off even when empty or unknown. One that follows text, or
    // is never closed, stays in the message.
    EXPECT_THAT(ParseTaggedMessage("{}{align:top}{x}Go {on}"), FieldsAre(std::nullopt, false, "Go {on}"));
    EXPECT_THAT(ParseTaggedMessage("{align:bottom}{image:a Go"), FieldsAre(std::nullopt, true, "{image:a Go"));
}

}  // namespace
}  // namespace marivole
