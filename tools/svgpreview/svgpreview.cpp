// svgpreview: rasterises SVG art with SDL_image's own SVG reader and writes a PNG, so the art
// is checked with exactly the renderer the game uses.
//
// Usage:
//   svgpreview [-o out.png] [-c columns] [-s WxH] [-b RRGGBB] CELL [CELL ...]
// Each CELL is one SVG path, or several joined by '+' (a stack: the layers are drawn over each
// other at the same rect, first one at the bottom). One cell gives a single picture; several
// give a contact sheet, laid out row by row. -s is the size of one cell in pixels (default
// 360x900); every layer is loaded at that size, aspect kept, and centred in the cell.
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string output = "preview.png";
    int columns = 0;
    int cellWidth = 360;
    int cellHeight = 900;
    Uint32 background = 0xf4f0f6;
    std::vector<std::string> cells;
};

std::vector<std::string> splitLayers(const std::string& cell) {
    std::vector<std::string> layers;
    std::size_t begin = 0;
    while (begin <= cell.size()) {
        std::size_t end = cell.find('+', begin);
        if (end == std::string::npos) {
            end = cell.size();
        }
        if (end > begin) {
            layers.push_back(cell.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return layers;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-o" && hasValue) {
            options.output = argv[++i];
        } else if (arg == "-c" && hasValue) {
            options.columns = std::atoi(argv[++i]);
        } else if (arg == "-s" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &options.cellWidth, &options.cellHeight) != 2) {
                return false;
            }
        } else if (arg == "-b" && hasValue) {
            options.background = static_cast<Uint32>(std::strtoul(argv[++i], nullptr, 16));
        } else {
            options.cells.push_back(arg);
        }
    }
    return !options.cells.empty() && options.cellWidth > 0 && options.cellHeight > 0;
}

// Loads one SVG at the cell size through SDL_image's SVG reader; null (and a message) on error.
SDL_Surface* loadLayer(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "svgpreview: cannot open %s: %s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    if (surface == nullptr) {
        std::fprintf(stderr, "svgpreview: cannot read %s: %s\n", path.c_str(), IMG_GetError());
    }
    return surface;
}

// Draws every layer of a cell, centred, over the sheet; false if any layer failed to load.
bool drawCell(const Options& options, const std::string& cell, SDL_Surface* sheet, int x, int y) {
    bool ok = true;
    for (const std::string& path : splitLayers(cell)) {
        SDL_Surface* layer = loadLayer(path, options.cellWidth, options.cellHeight);
        if (layer == nullptr) {
            ok = false;
            continue;
        }
        SDL_SetSurfaceBlendMode(layer, SDL_BLENDMODE_BLEND);
        SDL_Rect target{x + (options.cellWidth - layer->w) / 2,
                        y + (options.cellHeight - layer->h) / 2, layer->w, layer->h};
        SDL_BlitSurface(layer, nullptr, sheet, &target);
        SDL_FreeSurface(layer);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: svgpreview [-o out.png] [-c columns] [-s WxH] [-b RRGGBB] "
                             "a.svg[+b.svg...] ...\n");
        return 2;
    }
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "svgpreview: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    const int count = static_cast<int>(options.cells.size());
    const int columns = options.columns > 0 ? options.columns : count;
    const int rows = (count + columns - 1) / columns;
    const int gap = count > 1 ? 8 : 0;
    const int width = columns * options.cellWidth + (columns + 1) * gap;
    const int height = rows * options.cellHeight + (rows + 1) * gap;

    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sheet == nullptr) {
        std::fprintf(stderr, "svgpreview: cannot make a %dx%d sheet\n", width, height);
        SDL_Quit();
        return 1;
    }
    SDL_FillRect(sheet, nullptr, 0xff000000u | options.background);

    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const int x = gap + (i % columns) * (options.cellWidth + gap);
        const int y = gap + (i / columns) * (options.cellHeight + gap);
        ok = drawCell(options, options.cells[static_cast<std::size_t>(i)], sheet, x, y) && ok;
    }
    if (IMG_SavePNG(sheet, options.output.c_str()) != 0) {
        std::fprintf(stderr, "svgpreview: cannot write %s: %s\n", options.output.c_str(),
                     IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(sheet);
    SDL_Quit();
    return ok ? 0 : 1;
}
