/*
 * Keeps the forms in a map by name, plus a queue of fill functions that settle runs before the map
 * is searched, listed or changed by set or remove. Openers without a result are wrapped to answer
 * false, so open has one kind of opener to call.
 */
#include "core/formregistry.h"

namespace mrv {

namespace {
std::function<bool()> withoutResult(std::function<void()> open) {
    if (!open) return {};
    // A form without a result never counts as one that answered true.
    return [open = std::move(open)] {
        open();
        return false;
    };
}
} // namespace

void FormRegistry::add(FormEntry entry) {
    const QString name = entry.name;
    forms_[name] = std::move(entry);
}

void FormRegistry::add(const QString& name, const QString& title, int rights, const QString& about,
                       std::function<void()> open) {
    add(FormEntry{name, title, rights, about, withoutResult(std::move(open))});
}

void FormRegistry::addLater(std::function<void(FormRegistry&)> fill) {
    pending_.push_back(std::move(fill));
}

// Each fill writes into a registry of its own, which is settled in turn for fills queued inside
// it; try_emplace then moves over just the names not listed yet.
void FormRegistry::settle() const {
    while (!pending_.empty()) {
        const std::function<void(FormRegistry&)> fill = std::move(pending_.front());
        // Taken off the queue before it runs, so a fill that reads this registry does not start
        // itself again.
        pending_.erase(pending_.begin());
        FormRegistry later;
        fill(later);
        later.settle();
        for (auto& [name, e] : later.forms_)
            forms_.try_emplace(name, std::move(e));
    }
}

void FormRegistry::set(const QString& name, std::function<void()> open) {
    setWithResult(name, withoutResult(std::move(open)));
}

void FormRegistry::setWithResult(const QString& name, std::function<bool()> open) {
    if (!open) {
        remove(name);
        return;
    }
    // Without this a bare entry could be listed first, and try_emplace would later drop the title
    // and rights a pending fill brings for the name.
    settle();
    FormEntry& e = forms_[name];
    e.name = name;
    e.open = std::move(open);
}

void FormRegistry::remove(const QString& name) {
    // Pending fills run first, since one of them could otherwise list the name again after the
    // erase.
    settle();
    forms_.erase(name);
}

bool FormRegistry::has(const QString& name) const {
    const FormEntry* e = find(name);
    // An entry with an empty opener counts as absent here, though find returns it.
    return e && e->open;
}

const FormEntry* FormRegistry::find(const QString& name) const {
    settle();
    auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : &it->second;
}

bool FormRegistry::open(const QString& name) const {
    const FormEntry* e = find(name);
    if (!e || !e->open) return false;
    // A copy: the opener may change the registry while it runs.
    const std::function<bool()> f = e->open;
    return f();
}

std::vector<FormEntry> FormRegistry::entries() const {
    settle();
    std::vector<FormEntry> out;
    for (const auto& [name, e] : forms_)
        out.push_back(e);
    return out;
}

FormRegistry& formRegistry() {
    static FormRegistry r;
    return r;
}

} // namespace mrv
