/*
 * Looks up box widgets, page parts and pickers by name in three maps, each built with its starting
 * entries at its first use. The register functions write into the same maps the lookups read, so a
 * registration has to come before the lookup that needs it. A name registered twice keeps the
 * later entry, even over a starting one.
 */
#include "documents/forms/kindwidgets.h"

#include "settings/forms/picker.h"

#include <QPalette>
#include <QWidget>

#include <map>
#include <stdexcept>

namespace mrv::documents {

// The kernel's widgets, one line each (boxwidgets.cpp, pageparts.cpp).
std::map<QString, BoxWidget> kernelBoxWidgets();
std::map<QString, PagePart> kernelPageParts();

namespace {

std::map<QString, BoxWidget>& boxWidgets() {
    static std::map<QString, BoxWidget> all = kernelBoxWidgets();
    return all;
}

std::map<QString, PagePart>& pageParts() {
    static std::map<QString, PagePart> all = kernelPageParts();
    return all;
}

std::map<QString, PickerWindow>& pickers() {
    static std::map<QString, PickerWindow> all = {
        {QStringLiteral("fnamebu2"), settings::fnamebu2},
        {QStringLiteral("fnamebu3"), settings::fnamebu3},
        {QStringLiteral("fperson3"), settings::fperson3},
        {QStringLiteral("fedpart1"), settings::fedpart1},
        // The department-officer chooser always ends on a department.
        {QStringLiteral("fedpart2"),
         [] {
             settings::fedpart2();
             return true;
         }},
        {QStringLiteral("fjad104"), [] { return settings::runPicker(settings::fjad104Def()); }},
    };
    return all;
}

} // namespace

void registerBoxWidget(const QString& kind, BoxWidget w) {
    boxWidgets()[kind] = std::move(w);
}

const BoxWidget& boxWidget(const QString& kind) {
    auto it = boxWidgets().find(kind);
    if (it == boxWidgets().end()) throw std::logic_error("no widget for the box kind " + kind.toStdString());
    return it->second;
}

void registerPagePart(const QString& kind, PagePart part) {
    pageParts()[kind] = std::move(part);
}

// The pointer stays good while other kinds are added, since std::map does not move its entries;
// registering the same kind again changes what it points to.
const PagePart* pagePart(const QString& kind) {
    auto it = pageParts().find(kind);
    return it == pageParts().end() ? nullptr : &it->second;
}

void registerPicker(const QString& opener, PickerWindow window) {
    pickers()[opener] = std::move(window);
}

const PickerWindow* pickerWindow(const QString& opener) {
    auto it = pickers().find(opener);
    return it == pickers().end() ? nullptr : &it->second;
}

void colourBox(QWidget* w, const Box& b) {
    QPalette p = w->palette();
    // Red needs a box that is neither written nor read-only: a read-only box with Write::Never is
    // blue.
    const QColor text = b.write == Write::Never && !b.readOnly ? QColor(192, 0, 0) : QColor(0, 0, 160);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Disabled, QPalette::Text, text); // a linked box is grey, its text stays blue
    w->setPalette(p);
}

} // namespace mrv::documents
