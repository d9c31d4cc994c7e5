/*
 * Fills and searches a document declaration: the add methods store a part and hand back the handle
 * by which other parts name it, and the lookups find parts by id.
 */
#include "documents/declaration.h"

#include <stdexcept>

namespace mrv::documents {

namespace {

// The pointer leads into the vector, so adding another item may invalidate it; null when no id
// matches.
template <class T> const T* byId(const std::vector<T>& items, const QString& id) {
    for (const T& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

} // namespace

BoxRef DocumentDef::add(Box b) {
    if (box(b.id)) throw std::logic_error(name.toStdString() + " has box " + b.id.toStdString() + " twice");
    // The handle copies the id before the move below empties the box.
    BoxRef ref(b.id);
    boxes.push_back(std::move(b));
    return ref;
}

TextRef DocumentDef::add(Text t) {
    TextRef ref(t.id);
    texts.push_back(std::move(t));
    return ref;
}

TextRef DocumentDef::add(Table t) {
    TextRef ref(t.id);
    tables.push_back(std::move(t));
    return ref;
}

void DocumentDef::add(std::vector<Button> bs) {
    for (Button& b : bs)
        buttons.push_back(std::move(b));
}

void DocumentDef::flag(int page, const Anchor& beside, When shown, const QString& caption) {
    // Numbers follow the order of the calls, so flags must be added in page order.
    flags.push_back({int(flags.size()) + 1, page, beside, std::move(shown), caption});
}

const Box* DocumentDef::box(const QString& id) const {
    return byId(boxes, id);
}

void DocumentDef::showWhole(const BoxRef& b) {
    for (Box& box : boxes)
        if (box.id == b) box.whole = true;
}

const Button* DocumentDef::button(const QString& id) const {
    return byId(buttons, id);
}

const LinkList* DocumentDef::link(const QString& id) const {
    return byId(links, id);
}

int DocumentDef::savePage() const {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].kind->saves) return int(i);
    // -1 means no page saves.
    return -1;
}

} // namespace mrv::documents
