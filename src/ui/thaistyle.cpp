#include "ui/thaistyle.h"

#include "ui/textwarmup.h"
#include "ui/thaifont.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QStyleOption>
#include <QWidget>

namespace mrv {

ThaiStyle::ThaiStyle() : QProxyStyle(nullptr) {}

QSize ThaiStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    switch (type) {
    case CT_LineEdit:
    case CT_ComboBox:
    case CT_SpinBox:
    case CT_PushButton:
    case CT_ToolButton:
    case CT_CheckBox:
    case CT_RadioButton:
    case CT_ItemViewItem:
    case CT_HeaderSection:
    case CT_TabBarTab:
        break;
    default:
        return s;
    }
    // The base style made room for the font's declared line and its own padding; the line of Thai
    // with its stacks, a pixel either side and the frame must fit inside.
    QFont font = widget ? widget->font() : QApplication::font();
    if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) font = item->font;
    const bool framed = type == CT_LineEdit || type == CT_ComboBox || type == CT_SpinBox ||
                        type == CT_PushButton || type == CT_ToolButton;
    const int frame = framed ? 2 * QProxyStyle::pixelMetric(PM_DefaultFrameWidth, option, widget) : 0;
    const int need = thaiLine(font).height() + 2 + frame;
    // Boxes and buttons take just that: the platform pads them for its own fonts, and a form of
    // one-line boxes must still fit a 1024x768 screen at the height Thai needs.
    if (framed && type != CT_ToolButton) {
        s.setHeight(need);
        return s;
    }
    if (s.height() < need) s.setHeight(need);
    return s;
}

int ThaiStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        return 6;
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

namespace {

// Whether a box takes no keys: read-only. A spin box does not tell its style; its own edit does.
bool takesNoKeys(const QStyleOption* option, const QWidget* widget) {
    if (!(option->state & QStyle::State_Enabled)) return false; // switched off: grey already
    if (option->state & QStyle::State_ReadOnly) return true;
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget);
    return spin && spin->isReadOnly();
}

// The option with the ground of a box that is switched off. A form that gave a box a ground of its
// own (for every state) keeps it.
template <class Option> Option greyGround(const Option& o) {
    Option grey(o);
    const QBrush ground = o.palette.brush(QPalette::Disabled, QPalette::Base);
    grey.palette.setBrush(QPalette::Active, QPalette::Base, ground);
    grey.palette.setBrush(QPalette::Inactive, QPalette::Base, ground);
    return grey;
}

} // namespace

void ThaiStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && takesNoKeys(frame, widget)) {
        const QStyleOptionFrame grey = greyGround(*frame);
        QProxyStyle::drawPrimitive(element, &grey, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ThaiStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control == CC_SpinBox && spin && takesNoKeys(spin, widget)) {
        const QStyleOptionSpinBox grey = greyGround(*spin);
        QProxyStyle::drawComplexControl(control, &grey, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ThaiStyle::polish(QWidget* widget) {
    awaitTextWarmUp(); // every widget is polished before it measures or paints its text
    QProxyStyle::polish(widget);
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label) return;
    const QFontMetrics fm(label->font());
    const ThaiLine line = thaiLine(label->font());
    const int above = line.ascent - fm.ascent(), below = line.descent - fm.descent();
    if (above <= 0 && below <= 0) return;
    const QMargins m = label->contentsMargins();
    label->setContentsMargins(m.left(), std::max(m.top(), above), m.right(), std::max(m.bottom(), below));
}

} // namespace mrv
