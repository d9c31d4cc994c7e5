#pragma once
// Checking what a form told the user: the message boxes it showed (the scripted desktop records
// them) and the passing notices, even those the next key has taken away again.
#include "core/notice.h"
#include "core/services.h"

#include <QString>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace mrv::test {

// The parts of a message box a test expects; a part left out is not compared.
struct Expected {
    std::optional<QString> text, title;
    std::optional<Icon> icon;
    std::optional<Buttons> buttons;
    std::optional<int> defaultButton;
};

inline ::testing::AssertionResult isMessage(const Message& shown, const Expected& e) {
    QStringList wrong;
    if (e.text && shown.text != *e.text) wrong << QStringLiteral("text \"%1\"").arg(shown.text);
    if (e.title && shown.title != *e.title) wrong << QStringLiteral("title \"%1\"").arg(shown.title);
    if (e.icon && shown.icon != *e.icon) wrong << QStringLiteral("icon %1").arg(int(shown.icon));
    if (e.buttons && shown.buttons != *e.buttons)
        wrong << QStringLiteral("buttons %1").arg(int(shown.buttons));
    if (e.defaultButton && shown.defaultButton != *e.defaultButton)
        wrong << QStringLiteral("default button %1").arg(shown.defaultButton);
    if (wrong.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the message box shows another " << wrong.join(QStringLiteral(", ")).toStdString();
}

// Every passing notice shown while it lives, in order; the display in force goes on showing them.
class NoticeLog {
public:
    NoticeLog() : before_(noticeDisplay()) {
        setNoticeDisplay([this](const QString& text) {
            if (!text.isEmpty()) shown.push_back(text);
            if (before_) before_(text);
        });
    }
    ~NoticeLog() { setNoticeDisplay(before_); }
    NoticeLog(const NoticeLog&) = delete;
    NoticeLog& operator=(const NoticeLog&) = delete;

    std::vector<QString> shown;

private:
    std::function<void(const QString&)> before_;
};

} // namespace mrv::test
