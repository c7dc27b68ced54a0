// The batch mode end to end: the built program, its files and its exit status.
#include "display/composed_picture.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"
#include "tests/app/batch_fixture.h"

#include <fstream>

TEST_F(Batch, NewDocumentWritesTheSameBytesAsSaving) {
    ASSERT_EQ(Run("--out new.Kvi --out new.Txt"), 0) << errors;
    // A run without an input file must start from the same state as a default-constructed
    // simulation, which therefore serves as the reference for both formats.
    const CKSimulation fresh;
    SaveDocumentFile(fresh, Path("expected.Kvi"));
    // By the size formula of the next test, 110 + 68 per body, this is a document of two bodies:
    // 110 + 2 · 68 = 246.
    EXPECT_EQ(Contents("new.Kvi").size(), 246u);
    EXPECT_EQ(Contents("new.Kvi"), Contents("expected.Kvi"));
    ExportTextFile(fresh, Path("expected.Txt"));
    EXPECT_EQ(Contents("new.Txt"), Contents("expected.Txt"));
    EXPECT_EQ(Contents("new.Txt").rfind("# K Data Text\r\n# Text File for K Ver.1.0.\r\n", 0), 0u);
}

TEST_F(Batch, RandomBodiesRepeatForTheSameSeed) {
    ASSERT_EQ(Run("--random 20 --seed 42 --out a.Kvi"), 0) << errors;
    ASSERT_EQ(Run("--random 20 --seed 42 --out b.Kvi"), 0) << errors;
    ASSERT_EQ(Run("--random 20 --seed 43 --out c.Kvi"), 0) << errors;
    EXPECT_EQ(Contents("a.Kvi").size(), 110u + 68u * 20u);
    EXPECT_EQ(Contents("a.Kvi"), Contents("b.Kvi"));
    // Without this, a program that ignored the seed would pass.
    EXPECT_NE(Contents("a.Kvi"), Contents("c.Kvi"));
}

TEST_F(Batch, TicksRunAsTheWindowRunsThem) {
    ASSERT_EQ(Run("--random 5 --seed 1 --position 2 --out start.Kvi"), 0) << errors;
    // Both the program and the loop below start from the saved start.Kvi, so whatever saving does
    // to the values affects both sides alike.
    ASSERT_EQ(Run("start.Kvi --ticks 7 --out end.Kvi"), 0) << errors;
    CKSimulation expected;
    LoadDocumentFile(expected, Path("start.Kvi"));
    for (int i = 0; i < 7; ++i)
        expected.Tick(nullptr, nullptr);
    SaveDocumentFile(expected, Path("expected.Kvi"));
    EXPECT_EQ(Contents("end.Kvi"), Contents("expected.Kvi"));
    // Guards the comparison above: the bodies must really have changed in the seven ticks.
    EXPECT_NE(Contents("end.Kvi"), Contents("start.Kvi"));
}

TEST_F(Batch, TextDataRoundTrip) {
    ASSERT_EQ(Run("--random 3 --seed 5 --out a.Txt"), 0) << errors;
    // Status 1, not the 2 of a usage error, shows that the extension was accepted and only the
    // file was not found.
    ASSERT_EQ(Run("A.tXT --out b.Txt"), 1); // the file is a.Txt: names are case-sensitive, extensions not
    ASSERT_EQ(Run("a.Txt --out b.Txt --out b.Kvi"), 0) << errors;
    EXPECT_EQ(Contents("a.Txt"), Contents("b.Txt"));
    // The way through the document format must lose nothing that the text holds, so the text
    // written from b.Kvi is again the same bytes.
    ASSERT_EQ(Run("b.Kvi --out c.Txt"), 0) << errors;
    EXPECT_EQ(Contents("a.Txt"), Contents("c.Txt"));
}

TEST_F(Batch, FileErrorsExitWithOneAndLeaveNothingBehind) {
    EXPECT_EQ(Run("missing.Kvi"), 1);
    EXPECT_EQ(errors, "kovi: missing.Kvi: No such file or directory\n"); // the path once
    EXPECT_EQ(Run("--out nowhere/x.Kvi"), 1);
    EXPECT_NE(errors.find("nowhere/x.Kvi"), std::string::npos);

    ASSERT_EQ(Run("--out whole.Kvi"), 0);
    const std::string whole = Contents("whole.Kvi");
    // 100 bytes is less than the 110 that a document takes before its first body, so the load must
    // fail whatever the number of bodies.
    std::ofstream(dir / "cut.Kvi", std::ios::binary) << whole.substr(0, 100);
    EXPECT_EQ(Run("cut.Kvi --out never.Kvi"), 1);
    EXPECT_NE(errors.find("cut.Kvi"), std::string::npos);
    // The input is refused before the output is touched, so not even an empty target may appear.
    EXPECT_FALSE(fs::exists(dir / "never.Kvi"));
    // A temporary file carries its target's name with a dot and more after it, as in
    // never.Kvi.kovi-…, while finished documents end in .Kvi; hence the search for ".Kvi." with
    // the second dot.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".Kvi."), std::string::npos) << entry.path();
}

TEST_F(Batch, UsageErrorsExitWithTwoAndOneLine) {
    // One case for each kind of mistake: a number too large, a mode out of range, a negative
    // count, an unknown option and an unknown file extension.
    for (const char* arguments : {"--random 10000", "--color-mode 5", "--ticks -1", "--bogus", "a.doc"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_EQ(errors.rfind("kovi: ", 0), 0u) << errors;
        // The first line end must be the last character, so there is exactly one line. Empty
        // output would pass this check alone, since npos equals size() - 1 for size 0; the prefix
        // check above rules that out.
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
        EXPECT_NE(errors.find("kovi --batch --help"), std::string::npos) << errors;
    }
    EXPECT_EQ(Run("--help"), 0);
    // The help is a result, not an error: it is looked for in out.log and the status is 0.
    EXPECT_NE(Contents("out.log").find("--random N"), std::string::npos);
}

TEST_F(Batch, SizeReachesTheScreenAndTheSavedDocument) {
    ASSERT_EQ(Run("--size 64x48 --out sized.Kvi"), 0) << errors;
    CKSimulation opened;
    LoadDocumentFile(opened, Path("sized.Kvi"));
    EXPECT_EQ(opened.screen.viewRect, (RECT{0, 0, 64, 48}));
    // The half width of 32 pixels is one unit, so the half height of 24 pixels is 24 / 32 = 0.75,
    // negative at the top.
    EXPECT_EQ(opened.screen.mapping.from.top, -0.75);
}

TEST_F(Batch, PictureShowsBothViewsSideBySide) {
    // One body in front of the screen plane: the left eye sees it right of centre, the right eye left.
    CKSimulation start;
    CKBodyList list(1);
    list.bodies[0].SetPosition({0, 0, 5});
    start.SetBodies(list);
    SaveDocumentFile(start, Path("near.Kvi"));
    // The size is that of one eye's view; the picture with both side by side is twice as wide, 400
    // pixels.
    ASSERT_EQ(Run("near.Kvi --size 200x100 --png near.png"), 0) << errors;
    const PngPixels picture = DecodePng(Contents("near.png"));
    ASSERT_EQ(picture.width, 400u);
    ASSERT_EQ(picture.height, 100u);
    // Scale 100 pixels per unit: the left view's dot at x 150, the right view's at 200 + 50.
    EXPECT_EQ(picture.ColorAt(150, 50), 0x000000u);
    // The right view's centre is at 200 + 100 = 300, and the dot lies 50 pixels left of it, as far
    // as the left view's dot lies right of its own centre at 100.
    EXPECT_EQ(picture.ColorAt(250, 50), 0x000000u);
    EXPECT_EQ(MarkedPixels(picture, 0, 200), 3u);
    EXPECT_EQ(MarkedPixels(picture, 200, 400), 3u);
}

TEST_F(Batch, TrailsStayInThePicture) {
    CKSimulation start;
    CKBodyList list(1);
    list.bodies[0].SetVelocity({0.02, 0, 0});
    start.SetBodies(list);
    // Saved before the trails are turned on, so the two documents hold the same moving body and
    // differ only in the trail settings.
    SaveDocumentFile(start, Path("moving.Kvi"));
    start.leftColors.SetTrail(true);
    start.rightColors.SetTrail(true);
    SaveDocumentFile(start, Path("trails.Kvi"));
    ASSERT_EQ(Run("moving.Kvi --size 200x100 --ticks 20 --png moving.png"), 0) << errors;
    ASSERT_EQ(Run("trails.Kvi --size 200x100 --ticks 20 --png trails.png"), 0) << errors;
    const PngPixels moving = DecodePng(Contents("moving.png"));
    const PngPixels trails = DecodePng(Contents("trails.png"));
    EXPECT_LE(MarkedPixels(moving, 0, 200), 4u); // one dot, whatever its sub-pixel place
    // A single dot marks at most 4 pixels, so more than 20 can only come from the places the body
    // has passed.
    EXPECT_GT(MarkedPixels(trails, 0, 200), 20u);
    EXPECT_EQ(MarkedPixels(trails, 0, 200), MarkedPixels(trails, 200, 400));
}

TEST_F(Batch, StereoModesRearrangeTheSidesOrComposeOneRedCyanPicture) {
    // The fixed seed gives each run the same bodies, so pictures from separate runs of the program
    // can be compared pixel by pixel.
    const std::string run = "--random 60 --seed 9 --position 0.3 --velocity 0.01 --ticks 2 --size 120x90";
    ASSERT_EQ(Run(run + " --png default.png"), 0) << errors;
    for (const char* mode : {"parallel", "cross", "anaglyph"})
        ASSERT_EQ(Run(run + " --stereo " + mode + " --png " + mode + ".png"), 0) << errors;
    // Parallel is what a run without --stereo gives, down to the bytes of the file.
    EXPECT_EQ(Contents("parallel.png"), Contents("default.png"));
    const PngPixels parallel = DecodePng(Contents("parallel.png"));
    const PngPixels cross = DecodePng(Contents("cross.png"));
    const PngPixels anaglyph = DecodePng(Contents("anaglyph.png"));
    ASSERT_EQ(parallel.width, 240u);
    ASSERT_EQ(cross.width, 240u);
    ASSERT_EQ(cross.height, 90u);
    ASSERT_EQ(anaglyph.width, 120u);
    ASSERT_EQ(anaglyph.height, 90u);

    // The weights add up to 1000 and the 500 rounds to the nearest whole number: white gives
    // (255000 + 500) / 1000 = 255, pure red (76245 + 500) / 1000 = 76.
    const auto luminance = [](COLORREF c) {
        return (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c) + 500) / 1000;
    };
    int differing = 0; // pixels where the eyes see differently, so that a swap would show
    for (std::uint32_t y = 0; y < 90; ++y)
        for (std::uint32_t x = 0; x < 120; ++x) {
            const COLORREF left = parallel.ColorAt(x, y);
            const COLORREF right = parallel.ColorAt(x + 120, y);
            differing += left != right;
            // Cross puts the right eye's view in the left half and the left eye's in the right
            // half, with the pixels themselves unchanged.
            ASSERT_EQ(cross.ColorAt(x, y), right) << x << "," << y;
            ASSERT_EQ(cross.ColorAt(x + 120, y), left) << x << "," << y;
            const COLORREF shown = anaglyph.ColorAt(x, y);
            // Red carries the left eye's brightness, green and blue both the right eye's, so the
            // colours of the bodies themselves do not show.
            ASSERT_EQ(GetRValue(shown), luminance(left)) << x << "," << y;
            ASSERT_EQ(GetGValue(shown), luminance(right)) << x << "," << y;
            ASSERT_EQ(GetBValue(shown), luminance(right)) << x << "," << y;
        }
    // If both eyes saw the same, every check in the loop would pass with the views swapped; more
    // than 20 differing pixels give them something to find.
    EXPECT_GT(differing, 20);

    // The frames are arranged as the picture is: the last one is the picture after the run.
    ASSERT_EQ(Run(run + " --stereo anaglyph --frames frames --every 2"), 0) << errors;
    // With 2 ticks and a frame every 2, number 1 is the frame after the second tick, the same
    // moment as the picture.
    const PngPixels last = DecodePng(Contents("frames/frame-00001.png"));
    EXPECT_EQ(last.width, 120u);
    // Compares the decoded pixels, not the files, so the two may be encoded differently.
    EXPECT_EQ(last.argb, anaglyph.argb);

    EXPECT_EQ(Run(run + " --stereo sideways --png x.png"), 2);
    EXPECT_NE(
        errors.find("--stereo takes parallel, cross, anaglyph, half-side-by-side, half-over-under or dubois: "
                    "sideways"),
        std::string::npos)
        << errors;
}

// The formats of 3-D screens and the colour anaglyph, against the parallel views of the same run, at
// an odd size whose last column and row the half formats drop.
TEST_F(Batch, ScreenFormatsSqueezeOrMixTheParallelViews) {
    // At 121 by 91 each half format has room for 60 columns or 45 rows per eye, which leaves
    // column 120 or row 90 over.
    const std::string run = "--random 60 --seed 9 --position 0.3 --velocity 0.01 --ticks 2 --size 121x91";
    for (const char* mode : {"parallel", "half-side-by-side", "half-over-under", "dubois"})
        ASSERT_EQ(Run(run + " --stereo " + mode + " --png " + mode + ".png"), 0) << errors;
    const PngPixels parallel = DecodePng(Contents("parallel.png"));
    const PngPixels sideBySide = DecodePng(Contents("half-side-by-side.png"));
    const PngPixels overUnder = DecodePng(Contents("half-over-under.png"));
    const PngPixels dubois = DecodePng(Contents("dubois.png"));
    ASSERT_EQ(parallel.width, 242u);
    for (const PngPixels* picture : {&sideBySide, &overUnder, &dubois}) {
        ASSERT_EQ(picture->width, 121u);
        ASSERT_EQ(picture->height, 91u);
    }
    // Reads one eye's view out of the parallel picture: eye 0 fills columns 0 to 120 and eye 1
    // starts at column 121.
    const auto view = [&](int eye, std::uint32_t x, std::uint32_t y) {
        return parallel.ColorAt(eye * 121 + x, y);
    };
    // Averages each channel by itself and rounds halves up: 0 and 255 give 256 / 2 = 128.
    const auto average = [](COLORREF a, COLORREF b) {
        return RGB((GetRValue(a) + GetRValue(b) + 1) / 2, (GetGValue(a) + GetGValue(b) + 1) / 2,
                   (GetBValue(a) + GetBValue(b) + 1) / 2);
    };
    int differing = 0;
    for (std::uint32_t y = 0; y < 91; ++y)
        for (std::uint32_t x = 0; x < 121; ++x) {
            differing += view(0, x, y) != view(1, x, y);
            // x / 60 chooses the eye and x % 60 the pair of columns averaged: x = 75 takes columns
            // 30 and 31 of the right view. Column 120 must be tested first, since 120 / 60 would
            // ask for a third eye; it is black.
            const COLORREF squeezed =
                x == 120 ? RGB(0, 0, 0)
                         : average(view(x / 60, 2 * (x % 60), y), view(x / 60, 2 * (x % 60) + 1, y));
            ASSERT_EQ(sideBySide.ColorAt(x, y), squeezed) << x << "," << y;
            // The same for rows, with the left eye on top: y = 50 averages rows 10 and 11 of the
            // right view, and row 90 is black.
            const COLORREF stacked =
                y == 90 ? RGB(0, 0, 0)
                        : average(view(y / 45, x, 2 * (y % 45)), view(y / 45, x, 2 * (y % 45) + 1));
            ASSERT_EQ(overUnder.ColorAt(x, y), stacked) << x << "," << y;
            // The expected colour comes from DuboisPixel itself, so this checks that the right
            // pixels are mixed in the right order of eyes, not the mixing formula.
            ASSERT_EQ(dubois.ColorAt(x, y), DuboisPixel(view(0, x, y), view(1, x, y))) << x << "," << y;
        }
    EXPECT_GT(differing, 20);

    ASSERT_EQ(Run(run + " --stereo half-over-under --frames frames --every 2"), 0) << errors;
    EXPECT_EQ(DecodePng(Contents("frames/frame-00001.png")).argb, overUnder.argb);
    // Parallel at the eyes' width sizes the views from a screen, which a batch run has not.
    EXPECT_EQ(Run(run + " --stereo parallel-eyes --png x.png"), 2);
}
