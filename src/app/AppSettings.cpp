/*
 * Loads and stores the program's settings through one table that pairs each key with a member, so
 * Read and Write walk the same names in the same order and a new setting needs a row here plus a
 * default in the class. Read also pulls the palettes back onto the screen; KeepMainWindowOnScreen
 * is a separate step that Read does not call.
 */
#include "app/AppSettings.h"

#include <algorithm>

#include <QSettings>

namespace
{
// Byte rows keep only the low 8 bits when read; Int32 rows keep all 32.
enum class Width { Int32, Byte };

struct SettingRow
{
    const char* name;
    int AppSettings::*value;
    Width width;
};

// #name makes the key the member's own spelling, so renaming a member also renames its key, and a
// value stored under the old key falls back to the default.
#define DAUBRIX_ROW(name, width) {#name, &AppSettings::name, Width::width}
// In the order the values are written back.
constexpr SettingRow kRows[] = {
    DAUBRIX_ROW(showShapesWindow, Int32),    DAUBRIX_ROW(shapesWindowFlags, Int32),
    DAUBRIX_ROW(shapesWindowShowCmd, Int32), DAUBRIX_ROW(shapesWindowX1, Int32),
    DAUBRIX_ROW(shapesWindowX2, Int32),      DAUBRIX_ROW(shapesWindowY1, Int32),
    DAUBRIX_ROW(shapesWindowY2, Int32),      DAUBRIX_ROW(showColorsWindow, Int32),
    DAUBRIX_ROW(colorsWindowFlags, Int32),   DAUBRIX_ROW(colorsWindowShowCmd, Int32),
    DAUBRIX_ROW(colorsWindowX1, Int32),      DAUBRIX_ROW(colorsWindowY1, Int32),
    DAUBRIX_ROW(showUndoSlider, Int32),      DAUBRIX_ROW(undoSliderFlags, Int32),
    DAUBRIX_ROW(undoSliderShowCmd, Int32),   DAUBRIX_ROW(undoSliderX1, Int32),
    DAUBRIX_ROW(undoSliderY1, Int32),        DAUBRIX_ROW(appWindowFlags, Int32),
    DAUBRIX_ROW(appWindowShowCmd, Int32),    DAUBRIX_ROW(appWindowX1, Int32),
    DAUBRIX_ROW(appWindowX2, Int32),         DAUBRIX_ROW(appWindowY1, Int32),
    DAUBRIX_ROW(appWindowY2, Int32),         DAUBRIX_ROW(SkipMultiplier, Int32),
    DAUBRIX_ROW(SkippingAmount, Int32),      DAUBRIX_ROW(Skipping, Int32),
    DAUBRIX_ROW(LineMode, Int32),            DAUBRIX_ROW(LineDensity, Byte),
    DAUBRIX_ROW(Polar, Int32),               DAUBRIX_ROW(PolarCount, Int32),
    DAUBRIX_ROW(MirrorBoth, Int32),          DAUBRIX_ROW(MirrorHorizontal, Int32),
    DAUBRIX_ROW(MirrorVertical, Int32),      DAUBRIX_ROW(Jitter, Int32),
    DAUBRIX_ROW(JitterAmount, Byte),         DAUBRIX_ROW(AutoSat, Byte),
    DAUBRIX_ROW(AutoSatSpeed, Byte),         DAUBRIX_ROW(AutoVal, Byte),
    DAUBRIX_ROW(AutoValSpeed, Byte),         DAUBRIX_ROW(AutoHue, Byte),
    DAUBRIX_ROW(AutoHueSpeed, Byte),
    DAUBRIX_ROW(AutoSaveMinutes, Int32),
    DAUBRIX_ROW(PressureSetsSize, Int32),
};
#undef DAUBRIX_ROW

// A missing key or text that is not a number gives the fallback; a number outside int keeps its
// low 32 bits, so 4294967295 reads as -1.
int ReadInt(const QSettings& settings, const char* name, int fallback)
{
    bool ok = false;
    const qlonglong value = settings.value(QLatin1String(name)).toLongLong(&ok);
    return ok ? int(quint32(quint64(value))) : fallback;
}

// Moves a span so that it ends at newHigh, keeping its length.
void PullBack(int& low, int& high, int newHigh)
{
    // Example: the span 1000..1100 pulled to end at 790 gives a shift of 310 and the span
    // 690..790.
    const int shift = high - newHigh;
    low -= shift;
    high = newHigh;
}
} // namespace

void AppSettings::Read(QSettings& settings, QSize screen)
{
    const AppSettings defaults;
    settings.beginGroup(QLatin1String(kGroup));
    for (const SettingRow& row : kRows) {
        int value = ReadInt(settings, row.name, defaults.*row.value);
        // A stored 300 in a Byte row becomes 44, and -1 becomes 255.
        this->*row.value = row.width == Width::Byte ? (value & 0xff) : value;
    }
    settings.endGroup();
    KeepPalettesOnScreen(screen);
}

void AppSettings::Write(QSettings& settings) const
{
    settings.beginGroup(QLatin1String(kGroup));
    for (const SettingRow& row : kRows)
        settings.setValue(QLatin1String(row.name), this->*row.value);
    settings.endGroup();
}

void AppSettings::KeepPalettesOnScreen(QSize screen)
{
    const int w = screen.width();
    const int h = screen.height();
    // The shapes palette keeps its width and height when pulled back; the other palettes store
    // only a corner, which moves to a fixed offset from the edge, e.g. colorsWindowX1 on a
    // 1024-wide screen becomes 859.
    if (shapesWindowX1 >= w - 5)
        PullBack(shapesWindowX1, shapesWindowX2, w - 10);
    if (shapesWindowY1 >= h - 35)
        PullBack(shapesWindowY1, shapesWindowY2, h - 10);
    if (colorsWindowX1 >= w - 20)
        colorsWindowX1 = w - 165;
    if (colorsWindowY1 >= h - 35)
        colorsWindowY1 = h - 140;
    if (undoSliderX1 >= w - 20)
        undoSliderX1 = w - 250;
    if (undoSliderY1 >= h - 35)
        undoSliderY1 = h - 52;
}

void AppSettings::KeepMainWindowOnScreen(QSize screen)
{
    if (appWindowX2 >= screen.width())
        appWindowX2 = screen.width() - 1;
    if (appWindowY2 >= screen.height())
        appWindowY2 = screen.height() - 1;
    // A rectangle with positive width and height is kept; otherwise, say X1 900 with X2 clamped to
    // 799 on an 800-wide screen, the default corners come back, clipped to the screen as well.
    if (appWindowX2 > appWindowX1 && appWindowY2 > appWindowY1)
        return;
    const AppSettings defaults;
    appWindowX1 = defaults.appWindowX1;
    appWindowY1 = defaults.appWindowY1;
    appWindowX2 = std::min(defaults.appWindowX2, screen.width() - 1);
    appWindowY2 = std::min(defaults.appWindowY2, screen.height() - 1);
}
