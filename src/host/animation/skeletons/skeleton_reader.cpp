/*
 * Parses the text of a skeleton file, with the files it includes, into one SkeletonData. Each line
 * goes through ReadLine: an unindented one is a statement, looked up by its first word, and an
 * indented one continues the animation or pose opened last. Names resolve through maps as they are
 * read, except for parents, which wait for FindParents; after the last line, Read orders the bones
 * for placing. A fault at any depth is thrown as a SkeletonFault, gathers file and line on its way
 * out, and ends in ReadSkeleton as a logged error and no result.
 */
#include "host/animation/skeletons/skeleton_reader.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "host/animation/skeletons/skeleton_clip_editing.h"
#include "host/animation/skeletons/skeleton_words.h"
#include "host/core/log.h"
#include "host/core/strings.h"
#include "host/files/resources.h"

namespace marivole {
namespace {

// A file that includes itself would recurse without end; this depth turns that into a fault.
constexpr int kDeepestInclude = 8;
constexpr float kMostRepeats = 100;

// The transparent comparison allows lookups by string_view without building a string.
template <class Value>
using Names = std::map<std::string, Value, std::less<>>;

// Colours and sprites are absent because ReadSetting gives them words of their own.
const Names<Channel> kChannels = {{"x", Channel::X},         {"y", Channel::Y},           {"turn", Channel::Turn},
                                  {"width", Channel::Width}, {"height", Channel::Height}, {"bend", Channel::Bend},
                                  {"alpha", Channel::Alpha}};

// InOutSine has no name here; a key gets it by naming no ease.
const Names<Ease> kEases = {{"linear", Ease::Linear},  {"in-quad", Ease::InQuad},   {"out-quad", Ease::OutQuad},
                            {"in-back", Ease::InBack}, {"out-back", Ease::OutBack}, {"out-elastic", Ease::OutElastic}};

template <class Value>
const Value& Named(const Names<Value>& names, std::string_view name, std::string_view kind) {
    const auto found = names.find(name);
    if (found == names.end()) throw SkeletonFault(fmt::format("there is no {} \"{}\"", kind, name));
    return found->second;
}

// The reference stays good while more names are added, since map entries do not move. `_openClip`
// and `_openPose` depend on that.
template <class Value>
Value& Define(Names<Value>& names, const std::string& name) {
    const auto [entry, isNew] = names.try_emplace(name);
    if (!isNew) throw SkeletonFault(fmt::format("\"{}\" is defined twice", name));
    return entry->second;
}

// One value for one channel, not yet tied to a use: the callers turn it into a rest value, a key
// or the amount of an ambient motion.
struct Setting {
    size_t bone;
    Channel channel;
    float value;
};

using Settings = std::vector<Setting>;

void AddColor(std::string_view hex, size_t bone, Settings& settings) {
    unsigned rgb = 0;
    // The parse must consume all six digits, as from_chars would otherwise stop quietly at the
    // first bad character.
    if (hex.size() != 6 || std::from_chars(hex.data(), hex.data() + 6, rgb, 16).ptr != hex.data() + 6) {
        throw SkeletonFault(fmt::format("\"{}\" is not a colour", hex));
    }
    // The lowest byte comes off first, hence blue before red: "ff8000" gives blue 0, green 128/255
    // and red 1.
    for (const Channel channel : {Channel::Blue, Channel::Green, Channel::Red}) {
        settings.push_back({bone, channel, static_cast<float>(rgb & 0xFFu) / 255});
        rgb >>= 8u;
    }
}

/// The moment that opens a line of an animation: "END [EASE]:" or "START-END [EASE]:".
ChannelKey ReadTiming(SkeletonWords& words) {
    const std::string_view span = words.Take();
    const size_t dash = span.find('-');
    // With only an END given, the start stays 0 and AddKey raises it to the end of the previous
    // key. After a key at 0.5, "1:" moves from 0.5 to 1, while "0.8-1:" holds still until 0.8.
    ChannelKey key{0, 0, 0, Ease::InOutSine};
    if (dash != std::string_view::npos) key.start = SkeletonWords::ToNumber(span.substr(0, dash));
    key.end = SkeletonWords::ToNumber(dash == std::string_view::npos ? span : span.substr(dash + 1));
    if (key.end < key.start) throw SkeletonFault("a key ends before it starts");

    if (words.Peek() != ":") key.ease = Named(kEases, words.Take(), "ease");
    words.Expect(":");
    return key;
}

/// Builds a `SkeletonData` statement by statement.
class Reader {
public:
    // Good for one call, since the result is moved out of the reader.
    SkeletonData Read(std::string_view resource) {
        ReadFile(resource, {});
        // Must come before the ordering, which follows parents and checks that limbs are joined.
        FindParents();
        std::vector<Visit> visits(_data.bones.size(), Visit::NotYet);
        for (size_t bone = 0; bone < _data.bones.size(); ++bone) AddToSolvingOrder(bone, visits);
        return std::move(_data);
    }

private:
    /// What a file takes over from the one that includes it.
    struct Scope {
        // Empty or ending in a dot; put before every name that the file defines or uses.
        std::string prefix;
        std::string spriteFolder;
        // In rounds, added to the phase of each ambient motion in the file.
        float phase = 0;
        int depth = 0;
    };

    // Meeting a bone that is Begun but not Done means that the search has come back to it, so
    // there is a cycle.
    enum class Visit { NotYet, Begun, Done };

    void ReadFile(std::string_view resource, Scope scope) {
        const auto text = Resources::LoadText(resource, ".skeleton");
        if (!text) throw SkeletonFault(fmt::format("there is no skeleton \"{}\"", resource));

        // From here `scope` holds the outer file's values, to be put back after the last line. A
        // sprite folder set in an included file therefore ends with that file. A fault skips the
        // restoring, but it also abandons the whole read.
        std::swap(_scope, scope);
        int number = 0;
        for (const std::string& line : Split(*text, '\n')) {
            ++number;
            try {
                ReadLine(line);
            } catch (const SkeletonFault& fault) {
                throw SkeletonFault(fmt::format("{}:{}: {}", resource, number, fault.what()));
            }
        }
        _scope = std::move(scope);
    }

    void ReadLine(std::string_view line) {
        SkeletonWords words(line);
        if (words.empty()) return;

        // Only a space counts as indentation.
        if (line.front() != ' ') {
            ReadStatement(words);
        } else if (_openClip) {
            ReadKeys(words);
        } else if (_openPose) {
            std::ranges::copy(ReadItems(words), std::back_inserter(*_openPose));
        }
        // The handlers take just the words that they understand, so this catches surplus words,
        // and also indented lines with nothing open to continue.
        if (!words.empty()) throw SkeletonFault(fmt::format("\"{}\" does not belong here", words.Peek()));
    }

    void ReadStatement(SkeletonWords& words) {
        static const Names<void (Reader::*)(SkeletonWords&)> kStatements = {
            {"scale", &Reader::ReadScale},        {"blend", &Reader::ReadBlend}, {"sprites", &Reader::ReadSpriteFolder},
            {"include", &Reader::ReadInclude},    {"bone", &Reader::ReadBone},   {"limb", &Reader::ReadLimb},
            {"sway", &Reader::ReadSway},          {"drift", &Reader::ReadDrift}, {"pose", &Reader::ReadPose},
            {"animation", &Reader::ReadAnimation}};
        // A new statement closes the previous block, so at most one of the two is open.
        _openClip = nullptr;
        _openPose = nullptr;
        (this->*Named(kStatements, words.Take(), "statement"))(words);
    }

    // Scale and blend time belong to the whole skeleton, not to the scope; the last value read
    // wins, even one from an included file.
    void ReadScale(SkeletonWords& words) { _data.scale = words.TakePositiveNumber(); }
    void ReadBlend(SkeletonWords& words) { _data.blendTime = words.TakePositiveNumber(); }
    void ReadSpriteFolder(SkeletonWords& words) { _scope.spriteFolder = words.Take(); }
    void ReadSway(SkeletonWords& words) { ReadAmbientMotion(AmbientMotion::Shape::Sway, words); }
    void ReadDrift(SkeletonWords& words) { ReadAmbientMotion(AmbientMotion::Shape::Drift, words); }

    void ReadInclude(SkeletonWords& words) {
        const std::string resource = fmt::format("Skeletons/{}", words.Take());
        Scope inner = _scope;
        // TakeName adds the outer prefix, so nesting builds up: "as arm" inside a file included
        // "as left" gives "left.arm.". Without "as", the file shares the names of the one that
        // includes it.
        if (words.Accept("as")) inner.prefix = TakeName(words) + ".";
        // The outer phase is already part of this, so the phases of nested includes add up.
        inner.phase = TakePhase(words);
        if (++inner.depth > kDeepestInclude) throw SkeletonFault("the includes go round in a circle");
        ReadFile(resource, std::move(inner));
    }

    void ReadBone(SkeletonWords& words) {
        const std::string name = TakeName(words);
        // A repeated bone statement changes the existing bone: it keeps its index, and so its
        // place in the drawing order, and only the settings that are listed are replaced.
        const auto [entry, isNew] = _bones.try_emplace(name, _data.bones.size());
        const size_t bone = entry->second;
        if (isNew) _data.bones.emplace_back().name = name;
        // Only the name is kept here, as the parent may not have an index yet.
        if (words.Accept("on")) _parentNames[bone] = TakeName(words);
        for (const Setting& setting : ReadSettings(bone, words))
            _data.bones[bone].rest[setting.channel] = setting.value;
    }

    // All three bones must be defined by now. Whether the lower one hangs on the upper one is
    // checked in AddToSolvingOrder, once parents are known.
    void ReadLimb(SkeletonWords& words) {
        const size_t upper = TakeBone(words);
        const size_t lower = TakeBone(words);
        _data.bones[upper].limb = {lower, TakeBone(words)};
    }

    void ReadAmbientMotion(AmbientMotion::Shape shape, SkeletonWords& words) {
        const Settings settings = ReadSettings(TakeBone(words), words);
        words.Expect("every");
        const float period = words.TakePositiveNumber();
        const float phase = TakePhase(words);
        // Each channel moves on its own, so "at 3 2" makes one motion for X and one for Y with the
        // same period and phase.
        for (const auto& [bone, channel, amount] : settings) {
            if (channel == Channel::Sprite) throw SkeletonFault("a sprite cannot sway or drift");
            _data.ambientMotions.push_back({shape, bone, channel, amount, period, phase});
        }
    }

    void ReadPose(SkeletonWords& words) {
        _openPose = &Define(_poses, TakeName(words));
        words.Expect(":");
        *_openPose = ReadItems(words);
    }

    void ReadAnimation(SkeletonWords& words) {
        const std::string name = TakeName(words);
        SkeletonClip clip;
        if (words.Accept("mirrors")) {
            // Copies the clip, so the original is not turned over.
            clip = TakeClip(words);
            // Mirror turns over the bones without a parent, so parents must be filled in first, or
            // children would be turned over as well. Every parent named so far must therefore be
            // defined above this line.
            FindParents();
            Mirror(_data.bones, clip);
        } else {
            clip.duration = words.TakePositiveNumber();
        }
        // Set after the copy, which brought along the name of the mirrored animation.
        clip.name = name;
        // Indented lines may follow a mirrored animation too; their keys are added as written,
        // without mirroring.
        _openClip = &(Define(_data.animations, name) = std::move(clip));
    }

    void ReadKeys(SkeletonWords& words) {
        ChannelKey key = ReadTiming(words);
        // Only the end of the timing counts here; it is the moment at which the part begins.
        if (words.Accept("play")) return ReadPlay(key.end, words);

        for (const Setting& setting : ReadItems(words)) {
            key.value = setting.value;
            // AddKey takes the key by value, so a start that it moves for one channel does not
            // carry over to the next.
            AddKey(*_openClip, setting.bone, setting.channel, key);
        }
    }

    void ReadPlay(float time, SkeletonWords& words) {
        const SkeletonClip& part = TakeClip(words);
        const float repeats = words.empty() ? 1 : words.TakePositiveNumber();
        // An animation played into itself would grow the very keys being copied.
        if (&part == _openClip || repeats > kMostRepeats) throw SkeletonFault("this would play without end");
        for (int round = 0; round < static_cast<int>(repeats); ++round) {
            // A part of 0.8 seconds played three times from 1 begins at 1, 1.8 and 2.6. A first
            // key at 0 replaces the last key of the round before if that ends at the part's full
            // duration.
            AddKeysOf(part, time + static_cast<float>(round) * part.duration, *_openClip);
        }
    }

    /// Poses, and bones with their settings, between commas.
    Settings ReadItems(SkeletonWords& words) {
        Settings settings;
        do {
            // A name that stands alone is a pose; one followed by settings is a bone.
            const std::string name = TakeName(words);
            const Settings item =
                words.AtEndOfItem() ? Named(_poses, name, "pose") : ReadSettings(Named(_bones, name, "bone"), words);
            // Order matters, because later settings win over earlier ones for the same channel: a
            // pose followed by a bone adjusts that pose.
            std::ranges::copy(item, std::back_inserter(settings));
        } while (words.Accept(","));
        return settings;
    }

    // Stops before "every", which belongs to the ambient motion around the settings.
    Settings ReadSettings(size_t bone, SkeletonWords& words) {
        Settings settings;
        while (!words.AtEndOfItem() && words.Peek() != "every") ReadSetting(bone, words, settings);
        return settings;
    }

    void ReadSetting(size_t bone, SkeletonWords& words, Settings& settings) {
        if (words.Accept("at")) {
            settings.push_back({bone, Channel::X, words.TakeNumber()});
            settings.push_back({bone, Channel::Y, words.TakeNumber()});
        } else if (words.Accept("scale")) {
            const float scale = words.TakeNumber();
            settings.insert(settings.end(), {{bone, Channel::Width, scale}, {bone, Channel::Height, scale}});
        } else if (words.Accept("color")) {
            AddColor(words.Take(), bone, settings);
        } else if (words.Accept("sprite")) {
            settings.push_back({bone, Channel::Sprite, SpriteValue(words.Take())});
        } else {
            // Any other word must be a channel with one number after it.
            const Channel channel = Named(kChannels, words.Take(), "setting");
            settings.push_back({bone, channel, words.TakeNumber()});
        }
    }

    float SpriteValue(std::string_view name) {
        if (name == "none") return BonePose::kNoSprite;

        const bool hasFolder = name.find('/') != std::string_view::npos;
        // In the folder "boy", both "arm" and "boy/arm" become "Sprites/boy/arm" and so share one
        // index.
        const std::string resource =
            hasFolder ? fmt::format("Sprites/{}", name) : fmt::format("Sprites/{}/{}", _scope.spriteFolder, name);
        auto found = std::ranges::find(_data.sprites, resource);
        // New sprites go at the end, so the indices already handed out stay valid.
        if (found == _data.sprites.end()) found = _data.sprites.insert(found, resource);
        return static_cast<float>(found - _data.sprites.begin());
    }

    // The prefix is added on use as well as on definition, so an included file can name things
    // without knowing its prefix.
    std::string TakeName(SkeletonWords& words) const { return _scope.prefix + std::string(words.Take()); }
    float TakePhase(SkeletonWords& words) const {
        return _scope.phase + (words.Accept("from") ? words.TakeNumber() : 0);
    }
    size_t TakeBone(SkeletonWords& words) const { return Named(_bones, TakeName(words), "bone"); }
    const SkeletonClip& TakeClip(SkeletonWords& words) const {
        return Named(_data.animations, TakeName(words), "animation");
    }

    /// Bones are listed in drawing order, so a parent may be named before it is defined.
    void FindParents() {
        // May run more than once, as it only looks the same names up again; a mirrored animation
        // needs it before the whole text is read.
        for (const auto& [bone, parent] : _parentNames) _data.bones[bone].parent = Named(_bones, parent, "bone");
    }

    // Goes depth first and appends a bone only after its parent and its limb's target, which
    // PlaceBones relies on to find both already placed.
    void AddToSolvingOrder(size_t index, std::vector<Visit>& visits) {
        const Bone& bone = _data.bones[index];
        if (visits[index] == Visit::Done) return;
        if (visits[index] == Visit::Begun) throw SkeletonFault(fmt::format("\"{}\" depends on itself", bone.name));
        // PlaceBones places the lower bone from the matrix of the upper one and skips it later,
        // which is right only if it is a direct child.
        if (bone.limb && _data.bones[bone.limb->lower].parent != index) {
            throw SkeletonFault(fmt::format("the limb \"{}\" is not joined", bone.name));
        }

        visits[index] = Visit::Begun;
        if (bone.parent) AddToSolvingOrder(*bone.parent, visits);
        // A target that hangs on the limb itself leads back to this bone while it is Begun, and is
        // reported as a cycle.
        if (bone.limb) AddToSolvingOrder(bone.limb->target, visits);
        visits[index] = Visit::Done;
        _data.solvingOrder.push_back(index);
    }

    SkeletonData _data;
    Scope _scope;
    // Full names, prefix included, with the index into `_data.bones`.
    Names<size_t> _bones;
    Names<Settings> _poses;
    std::map<size_t, std::string> _parentNames;
    /// What an indented line continues.
    SkeletonClip* _openClip = nullptr;
    // Points into `_poses`, as `_openClip` points into the animations of `_data`.
    Settings* _openPose = nullptr;
};

}  // namespace

// Only a SkeletonFault becomes an empty result; other exceptions pass through. The half-built
// skeleton goes with the reader.
std::optional<SkeletonData> ReadSkeleton(std::string_view resource) {
    try {
        return Reader().Read(resource);
    } catch (const SkeletonFault& fault) {
        Log::Error("[Skeleton] cannot read {}: {}", resource, fault.what());
        return std::nullopt;
    }
}

}  // namespace marivole
