#pragma once
// The forms library's side of the kinds (documents/kinds.h), each by the kind's name: the widget of a
// box kind, the part a page kind draws above its boxes, the picker a picker kind opens. The kernel's
// own kinds are registered here; a family that brings a kind registers its widget with one call
// (registerBoxWidget, registerPagePart, registerPicker), before its forms are opened.
#include "documents/declaration.h"

#include <QString>

#include <functional>

class QFontMetrics;
class QVBoxLayout;
class QWidget;

namespace mrv::documents {

class DocumentForm;

struct BoxWidget {
    // The box's widget; an edit reaches the model through the form (DocumentForm::edit), a leave
    // through DocumentForm::left.
    std::function<QWidget*(DocumentForm& form, const Box& b, QWidget* parent)> make;
    // What the model holds, shown (a box being typed in keeps what is typed).
    std::function<void(DocumentForm& form, QWidget* w, const Box& b)> paint;
    bool ownTips = false; // sets its tooltips itself (per choice)
};
void registerBoxWidget(const QString& kind, BoxWidget w);
// The widget of a kind; std::logic_error for a kind no widget was registered for.
const BoxWidget& boxWidget(const QString& kind);

// What a page kind draws above the page's boxes (nothing when none is registered).
using PagePart = std::function<void(DocumentForm& form, QWidget* page, QVBoxLayout* lay)>;
void registerPagePart(const QString& kind, PagePart part);
const PagePart* pagePart(const QString& kind);

// The picker window of a picker kind's opener: true on a choice.
using PickerWindow = std::function<bool()>;
void registerPicker(const QString& opener, PickerWindow window);
const PickerWindow* pickerWindow(const QString& opener);

// The widest row a page lays out: a 1024-pixel screen less the window's frame and margins.
constexpr int kRowWidth = 990;

// The colours of the legend: red on white printed only, blue on white stored, blue on grey linked.
void colourBox(QWidget* w, const Box& b);

} // namespace mrv::documents
