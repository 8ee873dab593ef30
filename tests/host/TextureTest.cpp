// Texture loading: premultiplication with exact rounding, PNG decoding and upload into slots.
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "host/Image.h"
#include "host/SheetPreload.h"
#include "host/WorkQueue.h"
#include "tests/gfx/RecordingBackend.h"

namespace {

namespace fs = std::filesystem;

TEST(Texture, PremultiplyRoundsExactlyForEveryColourAndAlpha) {
    std::vector<uint8_t> px(256 * 256 * 4);
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            uint8_t* p = &px[(a * 256 + c) * 4];
            p[0] = static_cast<uint8_t>(c);
            p[1] = static_cast<uint8_t>(255 - c);
            p[2] = static_cast<uint8_t>(c ^ 0x5a);
            p[3] = static_cast<uint8_t>(a);
        }
    }
    const std::vector<uint8_t> before = px;
    premultiplyAlpha(px.data(), 256 * 256);
    int wrong = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        const int a = before[i + 3];
        for (int k = 0; k < 3; ++k) {
            const int want = static_cast<int>(std::floor(before[i + k] * a / 255.0 + 0.5));
            wrong += px[i + k] != want;
        }
        wrong += px[i + 3] != a;
    }
    EXPECT_EQ(wrong, 0);
    // Three reference pixels: fully transparent, opaque and half-transparent.
    uint8_t p[12] = {17, 200, 99, 0, 12, 34, 56, 255, 255, 255, 255, 128};
    premultiplyAlpha(p, 3);
    const uint8_t want[12] = {0, 0, 0, 0, 12, 34, 56, 255, 128, 128, 128, 128};
    EXPECT_EQ(std::vector<uint8_t>(p, p + 12), std::vector<uint8_t>(want, want + 12));
}

// Whole blocks and the pixels after them go through different loops; both must give the same
// result, also for counts that are not a multiple of the block and for a start inside a buffer.
TEST(Texture, PremultiplyAgreesAcrossBlockAndTail) {
    for (size_t count : {size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{35}}) {
        std::vector<uint8_t> px((count + 1) * 4);
        for (size_t i = 0; i < px.size(); ++i)
            px[i] = static_cast<uint8_t>(i * 37 + 11);
        std::vector<uint8_t> want = px;
        for (size_t i = 1; i <= count; ++i)
            premultiplyAlpha(&want[i * 4], 1);
        // Into another buffer: the same pixels there, the source untouched.
        const std::vector<uint8_t> source = px;
        std::vector<uint8_t> copy(px.size(), 0xee);
        premultiplyAlpha(&px[4], &copy[4], count);
        EXPECT_EQ(px, source) << count << " pixels";
        EXPECT_TRUE(std::equal(copy.begin() + 4, copy.end(), want.begin() + 4)) << count << " pixels";
        EXPECT_EQ(copy[0], 0xee) << "nothing written before the start";
        premultiplyAlpha(&px[4], count);
        EXPECT_EQ(px, want) << count << " pixels";
    }
}

class TextureFiles : public ::testing::Test {
  protected:
    fs::path dir;
    // Attached to the drawing layer by a test and detached in TearDown, so it lives as long as
    // the fixture: a backend on the test body's stack would be gone when TearDown destroys the
    // textures through it.
    RecordingBackend backend;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("murkholt-texture-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        glShimDetach();
        glShimReset();
        fs::remove_all(dir);
    }
    std::string writePng(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) {
        const fs::path p =
            dir / fs::path(std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
        EXPECT_NE(stbi_write_png(p.c_str(), w, h, 4, rgba.data(), w * 4), 0);
        return p.string();
    }
    std::string writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return p.string();
    }
    static std::vector<uint8_t> readBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(TextureFiles, LoadsPremultipliedPixelsIntoTheSlot) {
    glShimAttach(&backend);
    // 3 × 2: opaque red, half-transparent white, fully transparent green; second row varied.
    const std::vector<uint8_t> rgba = {255, 0,  0,  255, 255, 255, 255, 128, 0, 255, 0, 0,
                                       10,  20, 30, 40,  200, 100, 50,  255, 1, 2,   3, 254};
    const std::string path = writePng("tiles-\xc3\xbc.png", 3, 2, rgba); // a UTF-8 file name
    ASSERT_TRUE(loadTexture(3, path));
    ASSERT_EQ(backend.textures.size(), 1u);
    const RecordedTexture& t = *backend.textures[0];
    EXPECT_EQ(t.w, 3);
    EXPECT_EQ(t.h, 2);
    const std::vector<uint8_t> want = {255, 0, 0, 255, 128, 128, 128, 128, 0, 0, 0, 0,
                                       2,   3, 5, 40,  200, 100, 50,  255, 1, 2, 3, 254};
    EXPECT_EQ(t.pixels, want);
    EXPECT_EQ(glShim().textures[3], backend.textures[0]);
    // Reloading (after a render-device reset) replaces the slot's texture in place.
    ASSERT_TRUE(loadTextureFromMemory(3, readBytes(path).data(), readBytes(path).size()));
    ASSERT_EQ(backend.textures.size(), 2u);
    EXPECT_TRUE(backend.textures[0]->destroyed);
    EXPECT_EQ(glShim().textures[3], backend.textures[1]);
    EXPECT_EQ(backend.textures[1]->pixels, want);
}

TEST_F(TextureFiles, BadFilesAndSlotsFail) {
    glShimAttach(&backend);
    const std::vector<uint8_t> rgba(4 * 4 * 4, 255);
    const std::string good = writePng("good.png", 4, 4, rgba);
    std::vector<uint8_t> truncated = readBytes(good);
    truncated.resize(truncated.size() / 2);
    struct Case {
        const char* name;
        std::string path;
        int slot;
    };
    const Case cases[] = {
        {"missing file", (dir / "missing.png").string(), 1},
        {"empty file", writeBytes("empty.png", {}), 1},
        {"not an image", writeBytes("text.png", {'h', 'e', 'l', 'l', 'o'}), 1},
        {"truncated PNG", writeBytes("half.png", truncated), 1},
        {"a directory", dir.string(), 1},
        {"slot 0", good, 0},
        {"slot 8", good, 8},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(loadTexture(c.slot, c.path)) << c.name;
    EXPECT_TRUE(backend.textures.empty());
    EXPECT_FALSE(loadTextureFromMemory(1, nullptr, 10));
    glShimDetach();
    EXPECT_FALSE(loadTexture(1, good)) << "no renderer bound";
}

// A block adopted for the picture holds it when it fits; a picture too large for it (or no block)
// stays in the decoder's buffer. Either way the pixels are the same, and the block goes with the
// image: moved along, kept across a failed decode, freed on release (the sanitizer build sees a
// leak or a double free).
TEST_F(TextureFiles, AnAdoptedBlockHoldsThePictureWhenItFits) {
    const std::vector<uint8_t> rgba = {255, 255, 255, 128, 17,  200, 99, 0,  12, 34, 56, 255,
                                       1,   2,   3,   4,   250, 128, 64, 32, 0,  0,  0,  255};
    const std::string path = writePng("block.png", 3, 2, rgba);
    DecodedImage reference;
    ASSERT_TRUE(reference.decodeFile(path));
    const std::vector<uint8_t> want(reference.data(), reference.data() + 24);
    struct Case {
        const char* name;
        size_t bytes; // 0: no block
        bool inBlock;
    };
    const Case cases[] = {
        {"no block", 0, false},
        {"a pixel too small", 20, false},
        {"exactly the picture", 24, true},
        {"room to spare", 4096, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage image;
        uint8_t* block = c.bytes ? static_cast<uint8_t*>(std::malloc(c.bytes)) : nullptr;
        image.adoptBlock(block, c.bytes);
        EXPECT_FALSE(image.decode(reinterpret_cast<const uint8_t*>("not a png"), 9));
        EXPECT_EQ(image.blockStart(), block) << "a failed decode keeps the block";
        ASSERT_TRUE(image.decodeFile(path));
        EXPECT_EQ(image.data() == block, c.inBlock);
        DecodedImage moved = static_cast<DecodedImage&&>(image);
        EXPECT_EQ(image.blockStart(), nullptr);
        EXPECT_EQ(moved.blockStart(), block);
        ASSERT_EQ(moved.width, 3);
        ASSERT_EQ(moved.height, 2);
        EXPECT_EQ(std::vector<uint8_t>(moved.data(), moved.data() + 24), want);
        moved.release();
        EXPECT_TRUE(moved.empty());
        EXPECT_EQ(moved.blockStart(), nullptr);
    }
}

} // namespace

// Sheets decoded on the workers are the pictures a direct load gives; a sheet that fails to decode
// there comes back empty, so its upload fails and is reported as before. Each path is handed out
// once; a second load (a render device reset) and any other path decode for themselves.
TEST_F(TextureFiles, PreloadedSheetsMatchDirectDecodingAndAFailureStaysAFailure) {
    fs::create_directories(dir / "textures");
    const std::vector<uint8_t> rgba = {255, 255, 255, 128, 17, 200, 99, 0, 12, 34, 56, 255, 1, 2, 3, 4};
    constexpr int kBroken = 2; // "icons": not a PNG
    for (int i = 0; i < host::SheetPreload::kSheets; ++i) {
        const std::string name = std::string("textures/") + kTextureSheets[i] + ".png";
        if (i == kBroken)
            writeBytes(name, {'n', 'o', 't', ' ', 'p', 'n', 'g'});
        else
            writePng(name, 2, 2, rgba);
    }
    host::WorkQueue q;
    ASSERT_EQ(q.start(2), 2);
    host::SheetPreload preload;
    preload.start(q, dir.string());
    preload.finishDecoding();
    EXPECT_EQ(q.unfinished(), 0) << "every sheet decoded";
    for (int i = 0; i < host::SheetPreload::kSheets; ++i) {
        SCOPED_TRACE(kTextureSheets[i]);
        const std::string path = dir.string() + "/textures/" + kTextureSheets[i] + ".png";
        DecodedImage fromWorker, direct;
        ASSERT_TRUE(preload.take(path, fromWorker));
        ASSERT_EQ(direct.decodeFile(path), i != kBroken);
        ASSERT_EQ(fromWorker.empty(), i == kBroken);
        if (i != kBroken) {
            EXPECT_EQ(fromWorker.data(), fromWorker.blockStart()) << "decoded into its heap block";
            ASSERT_EQ(fromWorker.width, 2);
            ASSERT_EQ(fromWorker.height, 2);
            EXPECT_EQ(std::vector<uint8_t>(fromWorker.data(), fromWorker.data() + 16),
                      std::vector<uint8_t>(direct.data(), direct.data() + 16));
        } else {
            EXPECT_FALSE(fromWorker.uploadAndRelease(3));
        }
        EXPECT_FALSE(preload.take(path, fromWorker)) << "handed out once";
    }
    DecodedImage other;
    EXPECT_FALSE(preload.take(dir.string() + "/textures/elsewhere.png", other));
}
