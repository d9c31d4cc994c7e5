/*
 * Keeps the current session in a file-local pointer. SessionScope puts its own session there and
 * restores the former one at its end, so nested scopes must end in reverse order.
 */
#include "core/session.h"

#include "db/database.h"

#include <stdexcept>

namespace mrv {

namespace {
Session* current = nullptr;
}

Session::Session(Services s) : services(s), work_(std::make_unique<WorkingSet>(db_)) {}

Session::~Session() {
    work_->closeAll();
}

void Session::setDatabase(std::unique_ptr<db::Database> db) {
    // The working set's cursors are closed before the move destroys the engine they were opened
    // on.
    work_->closeAll();
    db_ = std::move(db);
}

void Session::refuse(const QString& text, const QString& title) {
    message({text, title, Icon::Stop, Buttons::Ok, 1});
}

bool Session::confirm(const QString& text, const QString& title) {
    return message({text, title, Icon::Question, Buttons::OkCancel, 2}) == Answer::Ok;
}

void Session::inform(const QString& text, const QString& title, Icon icon) {
    message({text, title, icon, Buttons::Ok, 1});
}

Session& session() {
    if (!current) throw std::logic_error("no session");
    return *current;
}

bool hasSession() {
    return current != nullptr;
}

SessionScope::SessionScope(Services services)
    : session_(std::make_unique<Session>(services)), previous_(current) {
    current = session_.get();
}

SessionScope::~SessionScope() {
    // Runs before session_ is destroyed, so session() no longer reaches the session being torn
    // down.
    current = previous_;
}

} // namespace mrv
