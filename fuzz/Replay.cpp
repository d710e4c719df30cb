// fuzz_replay wav|sprite FOLDER...: runs every file of the folders through the WAV reader or the
// sprite path as the fuzz harnesses do, in a build without sanitizers, so that valgrind can see
// inside SDL2 and SDL_image (Debian's libraries, which the sanitizers do not instrument):
//   valgrind --error-exitcode=9 build/debug/fuzz_replay sprite build/fuzz/corpus/sprite
// Prints each file's name to stderr before reading it, so that valgrind's reports name it.
#include "platform/audio/AudioClip.h"
#include "platform/raster/SpriteRaster.h"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "";
    if (argc < 3 || (kind != "wav" && kind != "sprite")) {
        std::fputs("usage: fuzz_replay wav|sprite FOLDER...\n", stderr);
        return 2;
    }
    int inputs = 0;
    int read = 0;
    for (int i = 2; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            std::fprintf(stderr, "input %s\n", entry.path().c_str());
            ++inputs;
            std::string error;
            if (kind == "wav") {
                read += engine::decodeWav(bytes.data(), bytes.size(), error).has_value();
                continue;
            }
            // As fuzz_sprite: PNG when the bytes start like one, drawn at 96 x 40.
            const bool png = bytes.starts_with("\x89PNG");
            SDL_Surface* s = engine::rasteriseSprite(
                bytes, png ? engine::SpriteFormat::Png : engine::SpriteFormat::Svg, 96, 40, error);
            read += s != nullptr;
            SDL_FreeSurface(s);
        }
    }
    std::printf("%d inputs, %d read\n", inputs, read);
    return 0;
}
