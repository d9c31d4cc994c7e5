#pragma once
// Failures of a print that the caller shows. A missing or unreadable layout is db::DbError 1923 instead,
// so that the error handler shows its fixed message.

#include <QString>

#include <stdexcept>

namespace mrv::report {

// A fault in an expression, without knowing where it stands; the layout code adds that.
class ExpressionError : public std::runtime_error {
public:
    explicit ExpressionError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A fault in a layout that names the layout and the item: a bad expression, an unknown item type,
// a value of the wrong kind, barcode data the symbology cannot hold.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const QString& layout, const QString& item, const QString& detail)
        : std::runtime_error(text(layout, item, detail).toStdString()), layout_(layout), item_(item),
          detail_(detail) {}
    const QString& layout() const { return layout_; }
    const QString& item() const { return item_; }
    const QString& detail() const { return detail_; }
    QString message() const { return text(layout_, item_, detail_); }

private:
    static QString text(const QString& layout, const QString& item, const QString& detail) {
        return item.isEmpty() ? QStringLiteral("รายงาน %1: %2").arg(layout, detail)
                              : QStringLiteral("รายงาน %1 รายการ %2: %3").arg(layout, item, detail);
    }
    QString layout_, item_, detail_;
};

// The print could not be delivered: no printer at all, or the output could not be written.
class PrintError : public std::runtime_error {
public:
    enum class Kind { NoPrinter, Output };
    PrintError(Kind kind, const QString& message, const QString& title)
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message), title_(title) {}
    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const QString& title() const { return title_; }

private:
    Kind kind_;
    QString message_, title_;
};

} // namespace mrv::report
