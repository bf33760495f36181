// How the month calendar looks: pixels of its rendered grid and background, offscreen, and the
// drawing arithmetic (gradient, picture placement, blend) on small images.

#include "controls/CalendarDrawing.h"
#include "controls/ChnCalendar.h"
#include "platform/Colors.h"
#include "platform/DrawGrid.h"
#include "platform/VisualStyles.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace CalendarDrawing;

namespace {

QColor Pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

bool IsWhite(const QColor& c) {
    return c == QColor(Qt::white);
}

// Columns of `image` within `rect` that hold a pixel darker than light gray.
int InkWidth(const QImage& image, const QRect& rect) {
    int left = rect.right() + 1;
    int right = rect.left() - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

bool HasPixelNear(const QImage& image, const QRect& rect, const QColor& color, int tolerance = 40) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerance &&
                std::abs(c.green() - color.green()) <= tolerance &&
                std::abs(c.blue() - color.blue()) <= tolerance)
                return true;
        }
    return false;
}

TEST(FillGradientTest, FirstBandIsOneStepFromTheStartAndTheLastIsTheEnd) {
    QImage image(4, 512, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ASSERT_TRUE(FillGradient(painter, image.rect(), 256, RGBColor(0, 0, 0), RGBColor(255, 0, 128), 0));
    painter.end();
    EXPECT_EQ(Pixel(image, 0, 0), QColor(1, 0, 0)); // 255 / 256 rounds to 1, 128 / 256 to 0 (even)
    EXPECT_EQ(Pixel(image, 3, 1), QColor(1, 0, 0));
    EXPECT_EQ(Pixel(image, 0, 2), QColor(2, 0, 1));
    EXPECT_EQ(Pixel(image, 0, 511), QColor(255, 0, 128));
}

TEST(FillGradientTest, ACellShorterThanTheBandsShowsTheLastBandOfEachRow) {
    QImage image(2, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ASSERT_TRUE(FillGradient(painter, image.rect(), 256, RGBColor(0, 0, 0), RGBColor(0, 0, 256 - 1), 0));
    ASSERT_FALSE(FillGradient(painter, image.rect(), 0, clRed, clRed, 0)) << "no bands: nothing drawn";
    painter.end();
    // Band k covers rows near(k * 20 / 256) up to near((k + 1) * 20 / 256). Of the bands on row 0
    // the last is band 6 (colour step 7); the last row's last band is 249 (step 250), since
    // bands 250 to 255 begin and end on row 20 and cover nothing.
    EXPECT_EQ(Pixel(image, 0, 0).blue(), 7);
    EXPECT_EQ(Pixel(image, 0, 19).blue(), 249);
}

TEST(FillGradientTest, VerticalBandsRunLeftToRight) {
    QImage image(256, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    ASSERT_TRUE(FillGradient(painter, image.rect(), 256, RGBColor(0, 0, 0), RGBColor(0, 255, 0), 1));
    painter.end();
    EXPECT_EQ(Pixel(image, 0, 0), QColor(0, 1, 0));
    EXPECT_EQ(Pixel(image, 255, 0), QColor(0, 255, 0));
}

TEST(FitPictureRectTest, KeepsTheProportionsInsideTheBox) {
    const struct {
        int picW, picH, boxW, boxH;
        bool center;
        QRect expected;
    } cases[] = {
        {600, 200, 313, 253, false, QRect(0, 0, 313, 104)}, // wide: fills the width
        {600, 200, 313, 253, true, QRect(0, 74, 313, 104)}, // and centred
        {200, 600, 313, 253, false, QRect(0, 0, 84, 253)},  // tall: fills the height
        {200, 600, 313, 253, true, QRect(114, 0, 84, 253)},
        {100, 100, 313, 253, false, QRect(0, 0, 253, 253)},  // square: the height limits
        {1000, 900, 313, 253, false, QRect(0, 0, 281, 253)}, // wide, but the height limits
    };
    for (const auto& c : cases) {
        QRect r;
        ASSERT_TRUE(FitPictureRect(c.picW, c.picH, c.boxW, c.boxH, c.center, r));
        EXPECT_EQ(r, c.expected) << c.picW << "x" << c.picH << (c.center ? " centred" : "");
    }
    QRect untouched(1, 2, 3, 4);
    EXPECT_FALSE(FitPictureRect(0, 10, 313, 253, false, untouched));
    EXPECT_FALSE(FitPictureRect(10, 0, 313, 253, true, untouched));
    EXPECT_EQ(untouched, QRect(1, 2, 3, 4));
}

TEST(BlendTest, ChannelsMixByTheAlphaModulo100AndTheKeyColourIsLeftOut) {
    EXPECT_EQ(ClampByte(300), 255);
    EXPECT_EQ(ClampByte(-5), 0);
    EXPECT_EQ(ClampByte(77), 77);
    const std::uint8_t bgr[3] = {3, 2, 1};
    EXPECT_EQ(PixelToColor(bgr), RGBColor(1, 2, 3));

    const auto blendOnce = [](int alpha, QColor sourcePixel) {
        QImage dest(2, 1, QImage::Format_RGB32);
        dest.fill(QColor(10, 20, 30));
        QImage source(2, 1, QImage::Format_RGB32);
        source.setPixelColor(0, 0, Qt::black); // the key
        source.setPixelColor(1, 0, sourcePixel);
        BlendBitmap(dest, source, QPoint(0, 0), alpha, -1);
        return std::pair{dest.pixelColor(0, 0), dest.pixelColor(1, 0)};
    };
    const QColor picture(110, 120, 230);
    for (int alpha : {0, 100, 200})
        EXPECT_EQ(blendOnce(alpha, picture).second, QColor(10, 20, 30)) << alpha;
    EXPECT_EQ(blendOnce(50, picture).second, QColor(60, 70, 130));
    EXPECT_EQ(blendOnce(150, picture), blendOnce(50, picture));
    EXPECT_EQ(blendOnce(99, picture).second, QColor(109, 119, 228));
    EXPECT_EQ(blendOnce(50, picture).first, QColor(10, 20, 30)) << "a key pixel is left out";
    EXPECT_EQ(blendOnce(50, Qt::black).second, QColor(10, 20, 30)) << "every black pixel is the key";
}

TEST(WeekDayCaptionTest, LongNamesComeFromTheLocaleShortOnesAreOneCharacter) {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_EQ(WeekDayCaption(1, false), QStringLiteral("日"));
    EXPECT_EQ(WeekDayCaption(7, false), QStringLiteral("六"));
    EXPECT_EQ(WeekDayCaption(1, true), QStringLiteral("星期日"));
    EXPECT_EQ(WeekDayCaption(2, true), QStringLiteral("星期一"));
    EXPECT_TRUE(WeekDayCaption(8, false).isEmpty());
    EXPECT_TRUE(WeekDayCaption(0, true).isEmpty());
}

class CalendarLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        SetVisualStylesActive(false);
        calendar_ = std::make_unique<TChnCalendar>();
        calendar_->show();
        calendar_->SetShowBackYearMonth(false); // white paper behind the cells
        grid_ = calendar_->findChild<TDrawGrid*>(QStringLiteral("DayGrid"));
        ASSERT_NE(grid_, nullptr);
    }
    void TearDown() override { SetVisualStylesActive(true); }

    void Show(int y, int m, int d) { calendar_->SetDateTime(Dates::EncodeDate(y, m, d)); }

    QImage Grid() { return grid_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRect Cell(int col, int row) const { return grid_->CellRect(col, row); }

    std::unique_ptr<TChnCalendar> calendar_;
    TDrawGrid* grid_ = nullptr;
};

TEST_F(CalendarLookTest, TheChosenDayHasTheGradientAndTheFrameAndWeekendsTheirColour) {
    calendar_->SetColorSelectedStart(RGBColor(0, 0, 0));
    calendar_->SetColorSelectedEnd(RGBColor(0, 0, 255));
    calendar_->SetColorSelectedFrame(RGBColor(255, 0, 255));
    calendar_->SetColorTitleWeekEnd(RGBColor(255, 0, 0));
    calendar_->SetColorTitleWeek(RGBColor(0, 0, 255));
    Show(2024, 2, 14); // Wednesday: column 4, row 3
    const QImage image = Grid();
    const QRect chosen = Cell(4, 3);
    const QColor frame(255, 0, 255);
    EXPECT_EQ(Pixel(image, chosen.left(), chosen.center().y()), frame);
    EXPECT_EQ(Pixel(image, chosen.right(), chosen.center().y()), frame);
    EXPECT_EQ(Pixel(image, chosen.center().x(), chosen.top()), frame);
    EXPECT_EQ(Pixel(image, chosen.center().x(), chosen.bottom()), frame);
    EXPECT_LT(Pixel(image, chosen.left() + 1, chosen.top() + 1).blue(), 20) << "the gradient starts dark";
    EXPECT_GT(Pixel(image, chosen.left() + 1, chosen.bottom() - 1).blue(), 230) << "and ends blue";
    EXPECT_TRUE(IsWhite(Pixel(image, Cell(5, 3).left() + 1, Cell(5, 3).top() + 1))) << "another day is plain";

    const QRect sunday = Cell(1, 0);
    const QRect monday = Cell(2, 0);
    EXPECT_TRUE(HasPixelNear(image, sunday, QColor(255, 0, 0)));
    EXPECT_FALSE(HasPixelNear(image, monday, QColor(255, 0, 0)));
    EXPECT_TRUE(HasPixelNear(image, monday, QColor(0, 0, 255)));
}

TEST_F(CalendarLookTest, TheWeekColumnShowsNothingWhileWeekNumbersAreHidden) {
    calendar_->SetColorTitleWeekLine(RGBColor(0, 128, 0));
    Show(2015, 2, 14); // week labels 5 to 9; row 6 has none
    QImage image = Grid();
    const QRect header = Cell(0, 0);
    for (int y = header.top(); y <= header.bottom(); ++y) {
        for (int x = header.left(); x <= header.right(); ++x) {
            if (y == header.bottom() - 3)
                continue; // the underline
            ASSERT_TRUE(IsWhite(Pixel(image, x, y))) << "no W, no line at " << x << "," << y;
        }
    }
    EXPECT_EQ(Pixel(image, header.left(), header.bottom() - 3), QColor(0, 128, 0))
        << "the underline runs through";
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(InkWidth(image, Cell(0, row)), 0) << "row " << row;

    calendar_->SetShowWeekNum(true);
    calendar_->SetShowTitle(true); // lay the other columns out again
    image = Grid();
    EXPECT_GT(InkWidth(image, Cell(0, 0)), 0) << "the W";
    const QRect labelled = Cell(0, 5);
    const QRect unlabelled = Cell(0, 6);
    EXPECT_EQ(Pixel(image, labelled.right(), labelled.center().y()), QColor(0, 128, 0));
    EXPECT_TRUE(IsWhite(Pixel(image, unlabelled.right(), unlabelled.center().y())));
    EXPECT_EQ(InkWidth(image, unlabelled), 0);
}

// Long weekday names need a caption area wider than 36 pixels: columns of 39 pixels get them,
// columns of 38 the one-character names.
TEST_F(CalendarLookTest, WeekdayCaptionsAreLongFromColumnWidth39) {
    calendar_->resize(300, 253); // columns of (285 - 6) / 7 - 1 = 38
    ASSERT_EQ(grid_->ColWidths(2), 38);
    const int shortInk = InkWidth(Grid(), Cell(2, 0).adjusted(0, 0, 0, -5));
    calendar_->resize(301, 253); // (286 - 6) / 7 - 1 = 39
    ASSERT_EQ(grid_->ColWidths(2), 39);
    const int longInk = InkWidth(Grid(), Cell(2, 0).adjusted(0, 0, 0, -5));
    EXPECT_GT(shortInk, 0);
    EXPECT_GT(longInk, 2 * shortInk) << "星期一 against 一";
}

TEST_F(CalendarLookTest, HideSelectionShowsTheChosenDayOnlyWhileTheGridHasFocus) {
    calendar_->SetHideSelection(true);
    calendar_->SetColorSelectedStart(RGBColor(0, 0, 0));
    Show(2024, 2, 14);
    const QRect chosen = Cell(4, 3);
    grid_->clearFocus();
    EXPECT_TRUE(IsWhite(Pixel(Grid(), chosen.left() + 1, chosen.top() + 1)));

    calendar_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calendar_.get()));
    grid_->setFocus();
    ASSERT_TRUE(grid_->hasFocus());
    EXPECT_FALSE(IsWhite(Pixel(Grid(), chosen.left() + 1, chosen.top() + 1)));
}

TEST_F(CalendarLookTest, AHandlerThatSuppressesTheChineseLineAlsoSuppressesTheFrameButNotTheGradient) {
    calendar_->SetColorSelectedStart(RGBColor(0, 0, 0));
    calendar_->SetColorSelectedEnd(RGBColor(0, 0, 0));
    calendar_->SetColorSelectedFrame(RGBColor(255, 0, 255));
    calendar_->SetColorCnDate(RGBColor(0, 200, 0));
    int days = 0;
    calendar_->OnDrawCnDateCell = [&](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&,
                                      bool& defaultDraw) {
        ++days;
        defaultDraw = false;
    };
    Show(2024, 2, 14);
    const QImage image = Grid();
    const QRect chosen = Cell(4, 3);
    EXPECT_GT(days, 0);
    EXPECT_EQ(Pixel(image, chosen.left(), chosen.center().y()), QColor(0, 0, 0)) << "gradient, no frame";
    const QRect plainDay = Cell(5, 3);
    EXPECT_FALSE(HasPixelNear(image, plainDay, QColor(0, 200, 0), 60)) << "no Chinese line";
    EXPECT_GT(InkWidth(image, plainDay), 0) << "the day number stays";
}

TEST_F(CalendarLookTest, AHandlerMayReplaceTheTextAndItsColour) {
    calendar_->OnDrawDateCell = [](TChnCalendar*, int day, QPainter& canvas, const QRect&, bool,
                                   QString& text, bool&) {
        if (day == 15) {
            text = QStringLiteral("★");
            canvas.setPen(QColor(255, 0, 0));
        }
    };
    Show(2024, 2, 14);
    const QImage image = Grid();
    EXPECT_TRUE(HasPixelNear(image, Cell(5, 3), QColor(255, 0, 0), 60)); // the 15th
    EXPECT_FALSE(HasPixelNear(image, Cell(6, 3), QColor(255, 0, 0), 60));
}

class BackgroundTest : public CalendarLookTest {
protected:
    // A picture whose pixels say where they are: red = x, green = y (mod 256), blue 200.
    static QImage Positions(int w, int h) {
        QImage picture(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixelColor(x, y, QColor(x % 256, y % 256, 200));
        return picture;
    }
};

TEST_F(BackgroundTest, WithoutAPictureThePaperIsWhiteWithTheFrame) {
    calendar_->SetColorShowFrame(RGBColor(10, 20, 30));
    const QImage& back = calendar_->Background();
    ASSERT_EQ(back.size(), calendar_->size());
    EXPECT_EQ(Pixel(back, 0, 0), QColor(10, 20, 30));
    EXPECT_EQ(Pixel(back, back.width() - 1, back.height() - 1), QColor(10, 20, 30));
    EXPECT_EQ(Pixel(back, 5, 5), QColor(Qt::white));
    EXPECT_TRUE(calendar_->PlacedPicture().isNull());
}

TEST_F(BackgroundTest, TheBigNumbersShowBehindTheGrid) {
    calendar_->SetColorBackMonth(RGBColor(0, 0, 255));
    calendar_->SetShowBackYearMonth(true);
    Show(2024, 8, 10);
    const QRect grid = grid_->geometry();
    const QRect monthArea(grid.left(), (grid.bottom() + 1) / 2, grid.width(),
                          grid.bottom() + 1 - (grid.bottom() + 1) / 2);
    EXPECT_TRUE(HasPixelNear(calendar_->Background(), monthArea, QColor(0, 0, 255), 10));
    calendar_->SetShowBackYearMonth(false);
    EXPECT_FALSE(HasPixelNear(calendar_->Background(), monthArea, QColor(0, 0, 255), 10));
}

TEST_F(BackgroundTest, PicturesArePlacedFourWays) {
    const QSize box = calendar_->size(); // 313 x 253
    const struct {
        const char* how;
        bool center, stretch;
        QSize picture;
        QPoint probe;    // a pixel of the placed picture
        QColor expected; // what lies there
    } cases[] = {
        {"own size at the corner", false, false, {100, 80}, {10, 20}, QColor(10, 20, 200)},
        {"own size at the corner, paper beyond", false, false, {100, 80}, {150, 20}, QColor(Qt::white)},
        {"centred and cropped", true, false, {413, 353}, {0, 0}, QColor(50, 50, 200)},
        {"stretched from the corner", false, true, {626, 100}, {312, 0}, QColor(625 % 256, 0, 200)},
        {"stretched, paper below", false, true, {626, 100}, {10, 100}, QColor(Qt::white)},
        {"stretched and centred", true, true, {626, 100}, {0, 101}, QColor(0, 0, 200)}, // rows 101 to 150
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        calendar_->SetCenter(c.center);
        calendar_->SetStretch(c.stretch);
        calendar_->SetBackGround(Positions(c.picture.width(), c.picture.height()));
        const QImage& placed = calendar_->PlacedPicture();
        ASSERT_EQ(placed.size(), box);
        const QColor got = Pixel(placed, c.probe.x(), c.probe.y());
        EXPECT_NEAR(got.red(), c.expected.red(), 2);
        EXPECT_NEAR(got.green(), c.expected.green(), 2);
        EXPECT_EQ(got.blue(), c.expected.blue());
    }
}

TEST_F(BackgroundTest, ABlendedPictureLightensThePaperByItsAlphaAndAZeroSizedOneChangesNothing) {
    const QImage plain = calendar_->Background().copy();
    QImage picture(313, 253, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 0));
    picture.setPixelColor(0, 0, QColor(1, 1, 1)); // the key: one pixel of its own
    calendar_->SetAlphaBlend(50);
    calendar_->SetBackGround(picture);
    EXPECT_EQ(Pixel(calendar_->Background(), 100, 100), QColor(127, 127, 127)); // (50 * 255 + 50 * 0) / 100
    calendar_->SetAlphaBlend(200);
    EXPECT_EQ(calendar_->Background(), plain) << "200 mod 100 is 0";

    calendar_->SetAlphaBlend(50);
    calendar_->SetBackGround(QImage(0, 5, QImage::Format_RGB32));
    EXPECT_EQ(calendar_->Background(), plain);
}

TEST_F(BackgroundTest, TheThemedFrameIsTheStylesAndTheHandDrawnOneIsTheColour) {
    calendar_->SetColorShowFrame(RGBColor(1, 2, 3));
    EXPECT_EQ(Pixel(calendar_->Background(), 0, 5), QColor(1, 2, 3));
    SetVisualStylesActive(true);
    calendar_->SetShowFrame(true); // renders again
    EXPECT_NE(Pixel(calendar_->Background(), 0, 5), QColor(1, 2, 3));
    EXPECT_NE(Pixel(calendar_->Background(), 0, 5), QColor(Qt::white));
    calendar_->SetShowFrame(false);
    EXPECT_EQ(Pixel(calendar_->Background(), 0, 5), QColor(Qt::white));
}

} // namespace
