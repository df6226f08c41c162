// The About window of TAVLO.

#include "TavloWindowFixture.h"

namespace {

TEST_F(Tavlo, AboutCreditsScrollByThePixelAndRestartOnEveryShow) {
    EXPECT_EQ(frmAbout->windowTitle(), "About  Digital Signature");
    // Seventeen credit lines, one of which names the licence.
    const QString credits = frmAbout->memoAbout->toPlainText();
    EXPECT_EQ(credits.split('\n').size(), 17);
    EXPECT_TRUE(credits.contains("lisensi MIT"));
    EXPECT_EQ(frmAbout->tmrAbout->interval(), 25);
    for (int showing = 0; showing < 2; ++showing) {
        WhenModal([](QWidget* widget) {
            EXPECT_EQ(widget, frmAbout);
            EXPECT_TRUE(frmAbout->tmrAbout->isActive());
            frmAbout->tmrAbout->stop(); // the test ticks by hand from here
            // Tops are counted from the panel's client area, inside its one-pixel border.
            const auto top = [] {
                return frmAbout->memoAbout->mapTo(frmAbout->pnlAbout, QPoint(0, 0)).y() -
                       frmAbout->pnlAbout->contentsRect().top();
            };
            EXPECT_EQ(frmAbout->pnlAbout->contentsRect().top(), 1);
            EXPECT_EQ(top(), 100);
            const struct {
                int ticks;
                int top;
            } path[] = {{1, 99}, {369, -270}, {1, 140}, {410, -270}, {1, 140}, {7, 133}};
            for (const auto& step : path) {
                for (int tick = 0; tick < step.ticks; ++tick)
                    frmAbout->tmrAboutTimer();
                EXPECT_EQ(top(), step.top);
            }
            frmAbout->BBTNok->click();
        });
        Click(frmMain->Label16);
        EXPECT_FALSE(frmAbout->isVisible());
        EXPECT_FALSE(frmAbout->tmrAbout->isActive());
    }
}

} // namespace
