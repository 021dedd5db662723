/*
 * Caches the bytes of sound files by name until the run state is reset, so clips of one name share
 * one copy.
 */
#include "host/audio/audio_clip.h"

#include <map>

#include "host/audio/ogg_stream.h"
#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/files/resources.h"

namespace marivole {
namespace {

std::map<std::string, std::shared_ptr<const Bytes>> loadedFiles;
const RunState::Resetter kReset([] { loadedFiles.clear(); });

std::shared_ptr<const Bytes> ReadOggFile(const std::string& name) {
    auto file = Resources::LoadBytes(name, ".ogg");
    if (file && OggStream(*file).frameCount() > 0) return std::make_shared<const Bytes>(std::move(*file));
    Log::Error("[AudioClip] {} is {}", name, file ? "not Ogg Vorbis" : "missing");
    return nullptr;
}

}  // namespace

std::shared_ptr<const Bytes> AudioClip::Load() const {
    if (_name.empty()) return nullptr;
    const auto [entry, isNew] = loadedFiles.try_emplace(_name);
    // A failed read stays in the map as null, so later loads of that name neither read nor log
    // again.
    if (isNew) entry->second = ReadOggFile(_name);
    return entry->second;
}

}  // namespace marivole
