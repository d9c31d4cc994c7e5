#include "documents/declaration.h"

namespace mrv::documents {

namespace {

template <class T> const T* byId(const std::vector<T>& items, const QString& id) {
    for (const T& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

} // namespace

const Box* DocumentDef::box(const QString& id) const {
    return byId(boxes, id);
}

const Button* DocumentDef::button(const QString& id) const {
    return byId(buttons, id);
}

const LinkList* DocumentDef::link(const QString& id) const {
    return byId(links, id);
}

int DocumentDef::savePage() const {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].savePrint) return int(i);
    return -1;
}

} // namespace mrv::documents
