#pragma once
// The program's style: the platform's own look, with every one-line control (line and date boxes,
// combo boxes, buttons, grid cells, tabs, headers) at least as tall as a line of Thai with its stacked
// marks needs in the control's font, so no upper vowel or tone mark is cut off whatever font a form
// gives a control; and every box that takes no keys drawn grey, as the display boxes are.
#include <QProxyStyle>

namespace mrv {

class ThaiStyle : public QProxyStyle {
    Q_OBJECT
public:
    ThaiStyle();
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    // Layouts a little tighter than the platform's, so the forms, with rows as tall as Thai needs,
    // still fit a 1024x768 screen.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // A label's text may be taller than its font's line: margins above and below give the marks room.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    // A read-only box (line, date, money or spin box) is drawn on the ground of a box that is switched
    // off: white stays for the boxes that are typed into, whichever form sets a box read-only and
    // whenever it does.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

} // namespace mrv
