// Drawing benchmarks on the headless software renderer:
//  1. one frame of a full-screen background, 300 item sprites and 20 text sprites drawn whole through our
//     sprite tree, against the same draws issued with plain SDL_Renderer calls after a clear (copies, and
//     exact geometry for the rotated items; target: at most 1.10 x); and the same frame again unchanged,
//     which the frame composer draws from the last one;
//  2. hit-testing a point against 300 sprites with hit masks (target: under 20 us per query);
//  3. loading a texture page with 100 rectangles, against decoding the page image alone (target: 1.10 x).
// The direct baselines call SDL themselves: they measure what our layers cost on top of it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/TEngine.h"
#include "engine/TEngineInternal.h"
#include "engine/TFile.h"
#include "engine/TFrameComposer.h"
#include "engine/TOptions.h"
#include "engine/TTexture.h"
#include "platform/hxCColourRT.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxCSpriteRT.h"
#include "platform/hxCTextSpriteRT.h"
#include "platform/hxCTextureManager.h"

namespace {
// Number of item sprites in each frame and in the hit test. The direct SDL frame indexes
// world.items up to this count, so it must not exceed the number of placements the World builds,
// which is this same constant.
constexpr int kItems = 300;
constexpr int kTexts = 20;
// Rectangles in the generated page, laid out as a 10 x 10 grid of 100-pixel cells; for example
// rect23 sits at (300, 200) and rect99 at (900, 900), inside the 1024 x 1024 image.
constexpr int kPageRectangles = 100;

// One item's drawing parameters, shared by both frame benchmarks so they draw the same scene; x
// and y are the item's centre.
struct ItemPlacement {
    std::string image;
    int x, y;
    float rotation, scaleX, scaleY;
};

// A headless engine over a generated data folder, made once for all benchmarks.
class World {
  public:
    // The function-local static is built on the first call, so whichever benchmark runs first pays
    // for the engine start and the file generation before its timed loop, and every later
    // benchmark reuses the same folder and placements.
    static World& Get() {
        static World world;
        return world;
    }
    std::filesystem::path root;
    // Holds kItems placements, generated once from the fixed seed.
    std::vector<ItemPlacement> items;

  private:
    World() {
        root = std::filesystem::temp_directory_path() / "fernwood-bench";
        std::filesystem::create_directories(root / "items");
        std::filesystem::create_directories(root / "fonts");
        RT50::TOptions options;
        options.headless = true;
        options.dataDir = root.string();
        options.userDir = (root / "user").string();
        RT50::StartEngine(options);
        // A fixed seed makes the noise images and the placements identical on every run, since
        // std::mt19937 is fully specified by the standard.
        std::mt19937 random(7);
        // Makes a texture of random colours. When round is set, pixels outside the ellipse
        // inscribed in the box get alpha 0; dx and dy run from -1 at the edges to 0 at the centre.
        // For example, with width 100, x = 0 gives dx = -1, which is not inside, while x = 50
        // gives dx = 0.
        auto noise = [&random](int width, int height, bool round) {
            auto texture = RT50::TTexture::CreateBlank(width, height);
            int pitch = 0;
            // pitch is used below as a count of 32-bit pixels per row, not as bytes.
            uint32_t* pixels = texture->LockPixels(pitch);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    float dx = (x - width / 2.0f) / (width / 2.0f),
                          dy = (y - height / 2.0f) / (height / 2.0f);
                    uint32_t alpha = !round || dx * dx + dy * dy < 1.0f ? 255u : 0u;
                    // Alpha goes in the top byte and 24 random colour bits in the rest.
                    pixels[y * pitch + x] = alpha << 24 | (random() & 0xFFFFFFu);
                }
            texture->UnlockPixels();
            return texture;
        };
        // An opaque image the size of the 1366 x 768 screen.
        noise(1366, 768, false)->SavePng((root / "background.png").string());
        for (int i = 0; i < 20; ++i) {
            // Sizes step by 6: item0 is 40 x 40 (40 * 3 / 4 + 10) and item19 is 154 x 125.
            int size = 40 + i * 6; // 40 to 154 pixels
            noise(size, size * 3 / 4 + 10, true)
                ->SavePng((root / ("items/item" + std::to_string(i) + ".png")).string());
            // Each item gets a _hit image of the same size and shape, with its own noise.
            noise(size, size * 3 / 4 + 10, true)
                ->SavePng((root / ("items/item" + std::to_string(i) + "_hit.png")).string());
        }
        for (int i = 0; i < kItems; ++i) {
            // Images cycle through the 20 items, and centres fall in 30..1329 by 30..729. Every
            // fifth item is rotated by 0.3 * (i % 7), so item 5 gets 1.5 while items 0 and 35 stay
            // unrotated. Every fourth item is stretched 1.5 across, and every eighth is squashed
            // to 0.75 high.
            ItemPlacement placement{"items/item" + std::to_string(i % 20) + ".png",
                                    static_cast<int>(random() % 1300) + 30,
                                    static_cast<int>(random() % 700) + 30,
                                    i % 5 == 0 ? 0.3f * (i % 7) : 0.0f,
                                    i % 4 == 0 ? 1.5f : 1.0f,
                                    i % 8 == 0 ? 0.75f : 1.0f};
            items.push_back(placement);
        }
        // This overload of copy_file throws if the system font is absent, which aborts the setup.
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   root / "fonts/Sans.mvec",
                                   std::filesystem::copy_options::overwrite_existing);
        // A texture page: one 1024 x 1024 image and 100 rectangles.
        noise(1024, 1024, false)->SavePng((root / "page0.png").string());
        // Page format: the first line names the image, and each later line is
        // name,x,y,width,height, with CRLF line endings.
        std::ofstream page(root / "texturePage0.txt", std::ios::binary);
        page << "page0.png\r\n";
        for (int i = 0; i < kPageRectangles; ++i)
            page << "rect" << i << ".png," << (i % 10) * 100 << "," << (i / 10) * 100 << ",100,100\r\n";
    }
};

// Both frame benchmarks render the same strings, so their text textures have the same content.
std::string TextFor(int i) {
    return "Item " + std::to_string(i) + ": the quick brown fox";
}

// The scene is built before the timed loop. The scene receives raw pointers, so the sprites and
// texts vectors, and background, keep the sprites alive for as long as it draws them.
void BM_FrameThroughSpriteTree(benchmark::State& state) {
    World& world = World::Get();
    hxCTextureManager manager;
    hxCSceneRT scene;
    std::vector<std::shared_ptr<hxCSpriteRT>> sprites;
    auto background = NewSprite();
    background->Create("background.png", -1, 0);
    // The centre of the 1366 x 768 screen, so the background covers it exactly.
    background->SetPosition({683, 384});
    scene.AddSprite(background.get());
    for (const ItemPlacement& item : world.items) {
        auto sprite = NewSprite();
        sprite->Create(item.image, 0, 0);
        sprite->SetPosition({item.x, item.y});
        sprite->SetRotation(item.rotation);
        sprite->SetScaleX(item.scaleX);
        sprite->SetScaleY(item.scaleY);
        scene.AddSprite(sprite.get());
        sprites.push_back(sprite);
    }
    std::vector<std::shared_ptr<hxCTextSpriteRT>> texts;
    for (int i = 0; i < kTexts; ++i) {
        hxSTextSpriteDescription description;
        description.font = GetFont("fonts/Sans.ttf", 20);
        description.text = TextFor(i);
        description.colour = MakeColour(1, 1, 1, 1);
        description.boxWidth = 400;
        description.boxHeight = 30;
        auto text = NewTextSprite(description);
        // A 400-wide box centred at x 300 or 900 has its left edge at 100 or 700, the same edges
        // the direct SDL frame uses. Its vertical centre is 20 + 36 * i there too.
        text->SetPosition({300 + (i % 2) * 600, 20 + i * 36});
        text->SetLayer(5);
        scene.AddTextSprite(text.get());
        texts.push_back(text);
    }
    // With argument 1, the full redraw is forced each frame. With 0, nothing changes between
    // frames, so the frame composer can draw from the last frame.
    const bool whole = state.range(0) != 0;
    for (auto _ : state) {
        if (whole)
            RT50::TFrameComposer::Get().RedrawWholeScreen();
        // The direct SDL frame uses the same begin and end calls in the same order, so only the
        // drawing between them differs.
        RT50::BeginDraw();
        RT50::Begin2D();
        scene.Draw();
        RT50::End2D();
        RT50::EndDraw();
    }
}
// 1: every frame drawn whole (the comparison with plain SDL); 0: the unchanged frame, composed.
BENCHMARK(BM_FrameThroughSpriteTree)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Loads the same files straight through SDL_image and SDL_ttf, outside the texture manager. The
// blend mode is set so the transparent corners of the round items blend as they do in the sprite
// tree.
void BM_FrameStraightToSdl(benchmark::State& state) {
    World& world = World::Get();
    // Uses the headless engine's renderer, which exists only after World::Get has started the
    // engine on the line above.
    SDL_Renderer* renderer = RT50::Internal::GetVideo().renderer;
    auto load = [&](const std::string& path) {
        SDL_Surface* surface = IMG_Load((world.root / path).c_str());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    };
    SDL_Texture* background = load("background.png");
    std::vector<SDL_Texture*> images;
    for (int i = 0; i < 20; ++i)
        images.push_back(load("items/item" + std::to_string(i) + ".png"));
    TTF_Font* font = TTF_OpenFont((world.root / "fonts/Sans.mvec").c_str(), 20);
    std::vector<SDL_Texture*> texts;
    for (int i = 0; i < kTexts; ++i) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, TextFor(i).c_str(), SDL_Color{255, 255, 255, 255});
        texts.push_back(SDL_CreateTextureFromSurface(renderer, surface));
        SDL_FreeSurface(surface);
    }
    for (auto _ : state) {
        RT50::BeginDraw();
        RT50::Begin2D();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer); // what the whole frame through the tree begins with
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kItems; ++i) {
            const ItemPlacement& item = world.items[i];
            SDL_Texture* image = images[i % 20];
            int width = 0, height = 0;
            // Each frame queries the size of every item texture, so that cost is counted in the
            // baseline.
            SDL_QueryTexture(image, nullptr, nullptr, &width, &height);
            // Targets are centred on the item's position. For example, item 0 uses item0 (40 x 40)
            // with scales 1.5 and 0.75, giving a 60 x 30 rectangle whose corner is at (x - 30, y -
            // 15).
            float drawnWidth = width * item.scaleX, drawnHeight = height * item.scaleY;
            if (item.rotation == 0.0f) {
                SDL_FRect target = {item.x - drawnWidth / 2, item.y - drawnHeight / 2, drawnWidth,
                                    drawnHeight};
                SDL_RenderCopyF(renderer, image, nullptr, &target);
                continue;
            }
            // Rotated images as exact geometry, the way the sprite tree draws them.
            float cosine = std::cos(item.rotation), sine = std::sin(item.rotation);
            // A unit square centred on the origin, with the texture coordinates of each corner.
            // Each corner is scaled to the drawn size, rotated by the standard 2D rotation, then
            // moved to the item's centre.
            const float corners[4][4] = {
                {-0.5f, -0.5f, 0, 0}, {0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 1}, {-0.5f, 0.5f, 0, 1}};
            SDL_Vertex vertices[4];
            for (int v = 0; v < 4; ++v) {
                float x = corners[v][0] * drawnWidth, y = corners[v][1] * drawnHeight;
                vertices[v].position = {cosine * x - sine * y + item.x, sine * x + cosine * y + item.y};
                vertices[v].color = {255, 255, 255, 255};
                vertices[v].tex_coord = {corners[v][2], corners[v][3]};
            }
            // Two triangles, 0-1-2 and 0-2-3, cover the quad.
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer, image, vertices, 4, indices, 6);
        }
        for (int i = 0; i < kTexts; ++i) {
            int width = 0, height = 0;
            SDL_QueryTexture(texts[i], nullptr, nullptr, &width, &height);
            // Left edge at 100 or 700, centred vertically on 20 + 36 * i, matching the text
            // sprites' boxes.
            SDL_Rect target = {100 + (i % 2) * 600, 20 + i * 36 - height / 2, width, height};
            SDL_RenderCopy(renderer, texts[i], nullptr, &target);
        }
        RT50::End2D();
        RT50::EndDraw();
    }
    for (SDL_Texture* texture : texts)
        SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : images)
        SDL_DestroyTexture(texture);
    SDL_DestroyTexture(background);
    TTF_CloseFont(font);
}
BENCHMARK(BM_FrameStraightToSdl)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The sprites are not added to any scene and are neither rotated nor scaled. Each iteration tests
// one point against all 300 sprites, so the time per iteration is the time per query.
void BM_HitTestAgainst300MaskedSprites(benchmark::State& state) {
    World& world = World::Get();
    std::vector<std::shared_ptr<hxCSpriteRT>> sprites;
    for (const ItemPlacement& item : world.items) {
        auto sprite = NewSprite();
        sprite->Create(item.image, 0, 0);
        sprite->SetPosition({item.x, item.y});
        sprites.push_back(sprite);
    }
    int query = 0, hits = 0;
    for (auto _ : state) {
        // The point sweeps the screen. For example, query 50 tests (1850 % 1366, 4550 % 768),
        // which is (484, 710).
        hxSPoint point{(query * 37) % 1366, (query * 91) % 768};
        ++query;
        for (auto& sprite : sprites)
            hits += HitTestWithMask(*sprite, point, 1);
    }
    // Keeps the accumulated hits, and so the hit-test loop, from being optimised away.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HitTestAgainst300MaskedSprites)->Unit(benchmark::kMicrosecond);

void BM_LoadTexturePage(benchmark::State& state) {
    // Called only so the page files exist and the engine is running. A fresh manager in each
    // iteration means no texture survives from one load to the next.
    World::Get();
    for (auto _ : state) {
        hxCTextureManager manager;
        manager.LoadTexturePage("texturePage0.txt");
        benchmark::DoNotOptimize(manager.GetTexture("rect99.png"));
    }
}
BENCHMARK(BM_LoadTexturePage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The baseline for the page load: decoding page0.png alone, freed each time.
void BM_DecodePageImageAlone(benchmark::State& state) {
    World& world = World::Get();
    std::string path = (world.root / "page0.png").string();
    for (auto _ : state) {
        SDL_Surface* surface = IMG_Load(path.c_str());
        benchmark::DoNotOptimize(surface);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(BM_DecodePageImageAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
