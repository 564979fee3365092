#include "windows/WindowPlace.h"

#include "windows/Form1.h"
#include "windows/Form4.h"
#include "windows/Program.h"
#include "surfaces/PictureBox.h"

#include "tests/support/Locale.h"

#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// The main window's client area at (4, 30), 792 × 578; the report window's
// at (737, 97) in the layout, 373 × 584.
TEST(WindowPlace, BesideTheMainWindowWhereTheScreenHasRoom)
{
    const QPoint layout(737, 97);
    const QSize report(373, 584);
    const struct {
        const char* what;
        QRect mainFrame;
        QMargins frame;
        QRect available;
        QPoint place;
    } cases[] = {
        {"no frames, a wide screen", QRect(4, 30, 792, 578), {}, QRect(0, 0, 1400, 900), QPoint(796, 97)},
        {"just room", QRect(4, 30, 792, 578), {}, QRect(0, 0, 1169, 900), QPoint(796, 97)},
        {"a pixel short", QRect(4, 30, 792, 578), {}, QRect(0, 0, 1168, 900), layout},
        {"framed windows", QRect(0, 0, 800, 608), QMargins(4, 26, 4, 4), QRect(0, 0, 1366, 740), QPoint(804, 97)},
        {"frames too wide for the room", QRect(0, 0, 800, 608), QMargins(4, 26, 4, 4), QRect(0, 0, 1180, 740),
         layout},
        {"a screen with a panel on its right", QRect(4, 30, 792, 578), {}, QRect(0, 0, 1100, 900), layout},
        {"the second of two screens", QRect(1924, 30, 792, 578), {}, QRect(1920, 0, 1400, 900), QPoint(2716, 97)},
        {"the main window off the screen's left edge", QRect(-800, 30, 792, 578), {}, QRect(0, 0, 1400, 900),
         layout},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBeside(c.mainFrame, c.frame, report, c.available, layout), c.place) << c.what;
}

// The notes window, 423 × 273, below the main window where the screen has room.
TEST(WindowPlace, BelowTheMainWindowWhereTheScreenHasRoom)
{
    const QSize notes(423, 273);
    const struct {
        const char* what;
        QRect mainFrame;
        QMargins frame;
        QRect available;
        std::optional<QPoint> place;
    } cases[] = {
        {"no frames, a tall screen", QRect(4, 30, 792, 596), {}, QRect(0, 0, 1600, 1000), QPoint(4, 626)},
        {"just room", QRect(4, 30, 792, 596), {}, QRect(0, 0, 1600, 899), QPoint(4, 626)},
        {"a pixel short", QRect(4, 30, 792, 596), {}, QRect(0, 0, 1600, 898), std::nullopt},
        {"framed windows", QRect(0, 0, 800, 626), QMargins(4, 26, 4, 4), QRect(0, 0, 1600, 1000), QPoint(4, 652)},
        {"a 1024 × 768 screen", QRect(0, 0, 800, 626), QMargins(4, 26, 4, 4), QRect(0, 0, 1024, 740), std::nullopt},
        {"the main window off the screen's left edge", QRect(-100, 30, 792, 596), {}, QRect(0, 0, 1600, 1000),
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBelow(c.mainFrame, c.frame, notes, c.available), c.place) << c.what;
}

// The offscreen platform's one screen has no room beside the main window at
// its place; moved left, partly off the screen, the main window leaves room.
TEST(WindowPlace, TheReportOpensBesideTheMainWindow)
{
    test::ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    Program program(dialogs);
    Form1& f = program.form1();
    program.start();
    const QRect screen = f.screen()->availableGeometry();
    ASSERT_LT(screen.right(), 796 + 373 - 1) << "a screen this wide has room at the main window's place";

    // The layout's place would reach beyond the screen's right edge: it is
    // moved left, within the screen.
    f.Check5->setChecked(true);
    EXPECT_EQ(program.window<Form4>()->geometry(), QRect(screen.right() + 1 - 373, 97, 373, 584));
    f.Check5->setChecked(false);

    f.move(f.pos() - QPoint(400, 0));
    f.Check5->setChecked(true);
    // Its frame just right of the main window's, framed as the main window is.
    const int frameLeft = f.geometry().left() - f.frameGeometry().left();
    EXPECT_EQ(program.window<Form4>()->geometry(),
              QRect(f.frameGeometry().right() + 1 + frameLeft, 97, 373, 584));
}

// With Qt's scale factor 1.5 or 2 a 1920 × 1080 screen holds 1280 × 720 or
// 960 × 540 of the windows' pixels, less its panel: every window fits it, the
// larger ones showing their controls in a scroll area, in their places.
TEST(WindowPlace, EveryWindowFitsAScreenAtScaleFactors15And2)
{
    test::ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    Program program(dialogs);
    const QMargins frame(4, 26, 4, 4);
    for (const QRect available : {QRect(0, 0, 1280, 690), QRect(0, 0, 960, 510)}) {
        for (const QString& name : Program::WindowNames()) {
            SCOPED_TRACE(qPrintable(name + QStringLiteral(" on ") + QString::number(available.width())));
            ProgramWindow* w = program.getOrCreate(name);
            ASSERT_TRUE(w);
            const QSize before = w->size();
            FitWithin(*w, frame, available);
            const QRect outer = w->geometry().marginsAdded(frame);
            EXPECT_TRUE(available.contains(outer)) << outer.x() << " " << outer.y() << " " << outer.width() << " "
                                                   << outer.height();
            if (before.width() + 8 <= available.width() && before.height() + 30 <= available.height()) {
                EXPECT_EQ(w->size(), before);  // where it fits, as large as its layout
            }
        }
        // The main window's controls in their places, and working.
        Form1& f = program.form1();
        EXPECT_EQ(f.Command13->geometry(), QRect(8, 448, 81, 17));
        EXPECT_EQ(f.Picture1->window(), &f);
        f.Command5->click();
        EXPECT_FALSE(f.Picture1->surface().record().empty());
    }
    // As wide as its layout and the scroll bar, as high as the screen allows.
    const Form1& f = program.form1();
    EXPECT_EQ(f.size(), QSize(792 + f.style()->pixelMetric(QStyle::PM_ScrollBarExtent), 510 - 30));
}

}  // namespace
}  // namespace vexlo
