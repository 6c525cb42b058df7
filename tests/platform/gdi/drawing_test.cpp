/*
 * Checks pixel-level drawing, each test on its own Canvas: lines, rectangles, clipping, saved DC
 * state, mapping modes, XOR frames, 3D edges, frame controls and raster operations. Expected
 * colours are read back through Canvas::at, and Snapshot compares whole surfaces where a drawing
 * must leave no trace. Pens and brushes that were selected are swapped back for stock objects
 * before they are deleted. DrawDragRect goes through a CDC attached to a canvas's DC and detached
 * at the end of the test.
 */
#include "afx/dc.h"
#include "canvas.h"
#include "win/colors.h"
#include "win/draw.h"

#include <gtest/gtest.h>
#include <vector>

using karvo_test::Canvas;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Reads every pixel row by row into one vector so that two surfaces can be compared with a single
// equality check.
std::vector<COLORREF> Snapshot(const Canvas& canvas, int w, int h) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(canvas.at(x, y));
    return pixels;
}

TEST(Drawing, LineToLeavesEndPointUndrawn) {
    Canvas canvas(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    SelectObject(canvas.dc(), pen);
    MoveToEx(canvas.dc(), 2, 5, nullptr);
    LineTo(canvas.dc(), 10, 5);
    // LineTo from (2, 5) to (10, 5) colours x 2 to 9; the end point stays untouched and becomes
    // the new current position.
    EXPECT_EQ(canvas.at(2, 5), kRed);
    EXPECT_EQ(canvas.at(9, 5), kRed);
    EXPECT_EQ(canvas.at(10, 5), kWhite);
    LineTo(canvas.dc(), 10, 1); // upwards from the previous end point
    EXPECT_EQ(canvas.at(10, 5), kRed);
    EXPECT_EQ(canvas.at(10, 2), kRed);
    EXPECT_EQ(canvas.at(10, 1), kWhite);
    MoveToEx(canvas.dc(), 0, 10, nullptr);
    LineTo(canvas.dc(), 5, 15); // diagonal
    EXPECT_EQ(canvas.at(0, 10), kRed);
    EXPECT_EQ(canvas.at(4, 14), kRed);
    EXPECT_EQ(canvas.at(5, 15), kWhite);
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST(Drawing, RectangleOutlinesWithPenAndFillsWithBrush) {
    Canvas canvas(20, 20);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(canvas.dc(), blue);
    Rectangle(canvas.dc(), 2, 2, 8, 7);
    // The default black pen draws the outline on the left and top edges and one pixel inside the
    // right and bottom edges: (7, 6) is outline, (8, 6) is outside.
    EXPECT_EQ(canvas.at(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(canvas.at(7, 6), RGB(0, 0, 0));
    EXPECT_EQ(canvas.at(8, 6), kWhite);
    EXPECT_EQ(canvas.at(3, 3), RGB(0, 0, 255));
    // A null pen leaves a rectangle one pixel smaller and all brush.
    SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    Rectangle(canvas.dc(), 10, 10, 14, 14);
    EXPECT_EQ(canvas.at(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(12, 12), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(13, 13), kWhite);
    // A null brush draws only the outline.
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
    Rectangle(canvas.dc(), 0, 15, 5, 20);
    EXPECT_EQ(canvas.at(2, 17), kWhite);
    EXPECT_EQ(canvas.at(0, 17), RGB(0, 0, 0));
    SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(blue);
}

TEST(Drawing, EmptyAndInvertedRectanglesDrawNothing) {
    Canvas canvas(10, 10);
    const std::vector<COLORREF> before = Snapshot(canvas, 10, 10);
    HBRUSH red = CreateSolidBrush(kRed);
    // empty has zero width, and inverted has left greater than right and top greater than bottom.
    const RECT empty{5, 5, 5, 8};
    const RECT inverted{8, 8, 2, 2};
    FillRect(canvas.dc(), &empty, red);
    FillRect(canvas.dc(), &inverted, red);
    DrawFocusRect(canvas.dc(), &empty);
    RECT edge = empty;
    DrawEdge(canvas.dc(), &edge, EDGE_RAISED, BF_RECT);
    // None of the calls on these rectangles may change a pixel.
    EXPECT_EQ(Snapshot(canvas, 10, 10), before);
    DeleteObject(red);
}

TEST(Drawing, SetPixelAndClipping) {
    Canvas canvas(20, 20);
    EXPECT_EQ(SetPixel(canvas.dc(), 3, 4, kRed), kRed);
    EXPECT_EQ(canvas.at(3, 4), kRed);
    EXPECT_EQ(SetPixel(canvas.dc(), 30, 4, kRed), CLR_INVALID);
    EXPECT_EQ(GetPixel(canvas.dc(), -1, 0), CLR_INVALID);

    EXPECT_EQ(IntersectClipRect(canvas.dc(), 5, 5, 15, 15), SIMPLEREGION);
    // Cutting a hole out of the 10 by 10 clip makes it non-rectangular, yet GetClipBox still
    // reports its outer bounds.
    EXPECT_EQ(ExcludeClipRect(canvas.dc(), 8, 8, 10, 10), COMPLEXREGION);
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{5, 5, 15, 15}));
    const RECT inside{6, 6, 7, 7}, hole{8, 8, 10, 10}, outside{0, 0, 5, 5};
    EXPECT_TRUE(RectVisible(canvas.dc(), &inside));
    EXPECT_FALSE(RectVisible(canvas.dc(), &hole));
    EXPECT_FALSE(RectVisible(canvas.dc(), &outside));
    EXPECT_TRUE(PtVisible(canvas.dc(), 14, 14));
    EXPECT_FALSE(PtVisible(canvas.dc(), 9, 9));

    HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{0, 0, 20, 20};
    FillRect(canvas.dc(), &all, red);
    EXPECT_EQ(canvas.at(9, 9), CLR_INVALID); // reading outside the clip fails, as on the platform
    SelectClipRgn(canvas.dc(), nullptr);
    EXPECT_EQ(canvas.at(4, 4), kWhite);
    // With the clip cleared, the fill is seen only inside {5, 5, 15, 15} minus the hole: (9, 9)
    // and (15, 15) stay white.
    EXPECT_EQ(canvas.at(5, 5), kRed);
    EXPECT_EQ(canvas.at(9, 9), kWhite);
    EXPECT_EQ(canvas.at(14, 14), kRed);
    EXPECT_EQ(canvas.at(15, 15), kWhite);

    HRGN region = CreateRectRgn(0, 0, 2, 2);
    SelectClipRgn(canvas.dc(), region);
    DeleteObject(region); // the DC keeps its own copy
    EXPECT_TRUE(PtVisible(canvas.dc(), 1, 1));
    EXPECT_FALSE(PtVisible(canvas.dc(), 2, 2));
    DeleteObject(red);
}

TEST(Drawing, SaveAndRestoreDcBringBackAttributesAndClip) {
    Canvas canvas(20, 20);
    SetTextColor(canvas.dc(), kRed);
    const int level = SaveDC(canvas.dc());
    // SaveDC returns the new depth of the save stack, 1 for the first save, and RestoreDC(-1) goes
    // back to the most recent save.
    EXPECT_EQ(level, 1);
    SetTextColor(canvas.dc(), RGB(1, 2, 3));
    SetBkMode(canvas.dc(), TRANSPARENT);
    IntersectClipRect(canvas.dc(), 0, 0, 1, 1);
    SetViewportOrgEx(canvas.dc(), 5, 5, nullptr);
    EXPECT_TRUE(RestoreDC(canvas.dc(), -1));
    EXPECT_EQ(GetTextColor(canvas.dc()), kRed);
    EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
    EXPECT_TRUE(PtVisible(canvas.dc(), 10, 10));
    POINT origin;
    GetViewportOrgEx(canvas.dc(), &origin);
    EXPECT_EQ(origin, (POINT{0, 0}));
    // With the only saved state used up, a further RestoreDC(-1) fails.
    EXPECT_FALSE(RestoreDC(canvas.dc(), -1));
}

TEST(Drawing, MappingModesConvertBetweenLogicalAndDevice) {
    Canvas canvas(40, 40);
    SetViewportOrgEx(canvas.dc(), 10, 5, nullptr);
    SetWindowOrgEx(canvas.dc(), 2, 1, nullptr);
    POINT p{2, 1};
    LPtoDP(canvas.dc(), &p, 1);
    EXPECT_EQ(p, (POINT{10, 5}));
    // Device = logical - window origin + viewport origin, so (3, 2) maps to (3 - 2 + 10, 2 - 1 +
    // 5) = (11, 6), which the read after the origins are reset confirms.
    SetPixel(canvas.dc(), 3, 2, kRed);
    EXPECT_EQ(GetPixel(canvas.dc(), 3, 2), kRed);
    SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
    SetWindowOrgEx(canvas.dc(), 0, 0, nullptr);
    EXPECT_EQ(canvas.at(11, 6), kRed);

    // Extents are ignored in MM_TEXT and scale in MM_ANISOTROPIC (96 logical = 300 device).
    SetWindowExtEx(canvas.dc(), 96, 96, nullptr);
    SIZE ext;
    GetWindowExtEx(canvas.dc(), &ext);
    EXPECT_EQ(ext, (SIZE{1, 1}));
    SetMapMode(canvas.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(canvas.dc(), 96, 96, nullptr);
    SetViewportExtEx(canvas.dc(), 300, 300, nullptr);
    POINT q{96, 48};
    LPtoDP(canvas.dc(), &q, 1);
    // Anisotropic scaling is 300 / 96 on each axis: 96 maps to 300 and 48 to 150, and DPtoLP
    // reverses it exactly.
    EXPECT_EQ(q, (POINT{300, 150}));
    DPtoLP(canvas.dc(), &q, 1);
    EXPECT_EQ(q, (POINT{96, 48}));

    // MM_ISOTROPIC keeps units square: the axis that would stretch more is shrunk, its sign kept.
    SetMapMode(canvas.dc(), MM_ISOTROPIC);
    SetWindowExtEx(canvas.dc(), 100, 100, nullptr);
    SetViewportExtEx(canvas.dc(), 400, -200, nullptr);
    GetViewportExtEx(canvas.dc(), &ext);
    // The x scale would be 400 / 100 = 4 and the y scale 200 / 100 = 2, so x is shrunk to 200 with
    // its positive sign kept; (10, 10) then maps to (20, -20).
    EXPECT_EQ(ext, (SIZE{200, -200}));
    POINT r{10, 10};
    LPtoDP(canvas.dc(), &r, 1);
    EXPECT_EQ(r, (POINT{20, -20}));
}

TEST(Drawing, FocusRectDrawnTwiceRestoresEveryPixel) {
    Canvas canvas(30, 30, RGB(10, 200, 30));
    SetPixel(canvas.dc(), 5, 5, RGB(1, 2, 3));
    const std::vector<COLORREF> before = Snapshot(canvas, 30, 30);
    for (RECT r : {RECT{5, 5, 20, 15}, RECT{3, 3, 4, 9}, RECT{0, 28, 30, 29}}) {
        DrawFocusRect(canvas.dc(), &r);
        // The first draw changes pixels and the second undoes them, so each pair leaves no trace,
        // even over the pixel set to another colour and along the canvas edge.
        EXPECT_NE(Snapshot(canvas, 30, 30), before);
        DrawFocusRect(canvas.dc(), &r);
        EXPECT_EQ(Snapshot(canvas, 30, 30), before);
    }
    // Every other pixel of the border is inverted, the inside is untouched.
    const RECT r{5, 5, 20, 15};
    DrawFocusRect(canvas.dc(), &r);
    // Inverting RGB(10, 200, 30) gives (255 - 10, 255 - 200, 255 - 30) = (245, 55, 225); (7, 5) is
    // inverted, its neighbour (6, 5) is not, and (10, 10) inside is untouched.
    EXPECT_EQ(canvas.at(7, 5), RGB(245, 55, 225));
    EXPECT_EQ(canvas.at(6, 5), RGB(10, 200, 30));
    EXPECT_EQ(canvas.at(10, 10), RGB(10, 200, 30));
}

TEST(Drawing, DragRectMovesAndErasesWithoutATrace) {
    Canvas canvas(40, 40, RGB(10, 200, 30));
    SetPixel(canvas.dc(), 12, 12, RGB(1, 2, 3));
    const std::vector<COLORREF> before = Snapshot(canvas, 40, 40);
    CDC dc;
    dc.Attach(canvas.dc());
    const RECT first{5, 5, 30, 30}, second{10, 2, 12, 38};
    // With no previous rectangle the call only draws a 3-pixel frame, and (17, 6) lies in its top
    // band, rows 5 to 7.
    dc.DrawDragRect(&first, {3, 3}, nullptr, {0, 0});
    EXPECT_NE(Snapshot(canvas, 40, 40), before);
    EXPECT_EQ(canvas.at(17, 17), RGB(10, 200, 30)) << "the inside of the frame is left alone";
    EXPECT_NE(canvas.at(17, 6), RGB(10, 200, 30));
    // Moving erases the old frame as it draws the new one: a 2-pixel bar across the old position.
    dc.DrawDragRect(&second, {2, 2}, &first, {3, 3});
    EXPECT_EQ(canvas.at(17, 6), RGB(10, 200, 30)) << "old frame gone";
    EXPECT_NE(Snapshot(canvas, 40, 40), before);
    // Drawing the same 2-pixel frame again with no previous rectangle erases it, so every pixel
    // matches the snapshot.
    dc.DrawDragRect(&second, {2, 2}, nullptr, {0, 0});
    EXPECT_EQ(Snapshot(canvas, 40, 40), before);
    dc.Detach();
}

TEST(Drawing, EdgesUseTheSchemeColoursPerSide) {
    Canvas canvas(20, 20);
    RECT r{0, 0, 10, 10};
    DrawEdge(canvas.dc(), &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    // EDGE_RAISED is two pixels on each side, and BF_ADJUST shrinks r by that amount: {0, 0, 10,
    // 10} becomes {2, 2, 8, 8}.
    EXPECT_EQ(r, (RECT{2, 2, 8, 8}));
    EXPECT_EQ(canvas.at(0, 5), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(canvas.at(1, 5), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(canvas.at(9, 5), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.at(8, 5), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.at(9, 0), GetSysColor(COLOR_3DDKSHADOW)); // the bottom-right colour owns the corner

    RECT sunken{10, 10, 20, 20};
    DrawEdge(canvas.dc(), &sunken, EDGE_SUNKEN, BF_LEFT | BF_TOP);
    // Sunken reverses the pair: the outer left ring is BTNSHADOW and the inner one 3DDKSHADOW, and
    // with only BF_LEFT | BF_TOP the right side stays white.
    EXPECT_EQ(canvas.at(10, 15), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.at(11, 15), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.at(19, 15), RGB(255, 255, 255));

    Canvas flat(10, 10);
    RECT f{0, 0, 10, 10};
    DrawEdge(flat.dc(), &f, EDGE_RAISED, BF_RECT | BF_FLAT | BF_MIDDLE);
    // BF_FLAT draws a single BTNSHADOW ring on every side, and BF_MIDDLE fills everything inside
    // it, from (1, 1), with BTNFACE.
    EXPECT_EQ(flat.at(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(flat.at(9, 9), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(flat.at(1, 1), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(flat.at(5, 5), GetSysColor(COLOR_BTNFACE));
}

TEST(Drawing, PushButtonFrameControlStates) {
    struct Case {
        UINT state;
        COLORREF topLeft, bottomRight, face;
    };
    // Expected colours for each state: a plain button has a highlight and a dark shadow, a pushed
    // one a WINDOWFRAME ring and a pushed flat one a BTNSHADOW ring, all around a BTNFACE middle.
    const Case cases[] = {
        {DFCS_BUTTONPUSH, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW),
         GetSysColor(COLOR_BTNFACE)},
        {DFCS_BUTTONPUSH | DFCS_PUSHED, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME),
         GetSysColor(COLOR_BTNFACE)},
        {DFCS_BUTTONPUSH | DFCS_PUSHED | DFCS_FLAT, GetSysColor(COLOR_BTNSHADOW),
         GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE)},
    };
    for (const Case& c : cases) {
        Canvas canvas(30, 20);
        RECT r{0, 0, 30, 20};
        ASSERT_TRUE(DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, c.state));
        EXPECT_EQ(canvas.at(0, 0), c.topLeft) << c.state;
        EXPECT_EQ(canvas.at(29, 19), c.bottomRight) << c.state;
        EXPECT_EQ(canvas.at(15, 10), c.face) << c.state;
    }
}

TEST(Drawing, BitBltCopiesAndInverts) {
    Canvas source(10, 10, kRed);
    Canvas target(10, 10);
    // Copies source's 3 by 3 corner to (2, 2), which leaves (5, 5) just outside.
    ASSERT_TRUE(BitBlt(target.dc(), 2, 2, 3, 3, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(target.at(2, 2), kRed);
    EXPECT_EQ(target.at(4, 4), kRed);
    EXPECT_EQ(target.at(5, 5), kWhite);
    ASSERT_TRUE(BitBlt(target.dc(), 0, 0, 10, 10, nullptr, 0, 0, DSTINVERT));
    // DSTINVERT ignores the source: red becomes (0, 255, 255) and white becomes black.
    EXPECT_EQ(target.at(3, 3), RGB(0, 255, 255));
    EXPECT_EQ(target.at(0, 0), RGB(0, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(target.dc(), brush);
    PatBlt(target.dc(), 0, 0, 10, 10, PATINVERT);
    // PATINVERT twice with the blue brush XORs the same pattern on and off, leaving the inverted
    // colours in place.
    PatBlt(target.dc(), 0, 0, 10, 10, PATINVERT);
    EXPECT_EQ(target.at(3, 3), RGB(0, 255, 255));
    PatBlt(target.dc(), 0, 0, 2, 2, PATCOPY);
    EXPECT_EQ(target.at(1, 1), RGB(0, 0, 255));
    // An overlapping copy within one bitmap reads the old pixels.
    BitBlt(target.dc(), 1, 0, 9, 10, target.dc(), 0, 0, SRCCOPY);
    // Copying one pixel to the right within the same DC moves the old blue at (1, 1) to (2, 1) and
    // the old cyan at (2, 3) to (3, 3), so every source pixel is read before it is overwritten.
    EXPECT_EQ(target.at(2, 1), RGB(0, 0, 255));
    EXPECT_EQ(target.at(3, 3), RGB(0, 255, 255));
    SelectObject(target.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    // SRCCOPY needs a source DC, so a null one fails.
    EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
}

} // namespace

namespace {

TEST(Drawing, NotPenInvertsAndDrawingTwiceRestores) {
    Canvas canvas(20, 20, RGB(10, 20, 30));
    SetROP2(canvas.dc(), R2_NOT);
    MoveToEx(canvas.dc(), 2, 2, nullptr);
    LineTo(canvas.dc(), 12, 2);
    // R2_NOT ignores the pen colour and inverts: (10, 20, 30) becomes (245, 235, 225), and the
    // same line drawn again restores it.
    EXPECT_EQ(canvas.at(5, 2), RGB(245, 235, 225));
    MoveToEx(canvas.dc(), 2, 2, nullptr);
    LineTo(canvas.dc(), 12, 2);
    EXPECT_EQ(canvas.at(5, 2), RGB(10, 20, 30));
    EXPECT_EQ(SetROP2(canvas.dc(), R2_COPYPEN), R2_NOT);
}

} // namespace
