/*
 * Builds a MasterGrid whose cells show and accept values according to the definition of their
 * database field. accountGrid pairs the columns with their field definitions, and the item
 * delegate uses that order to give a cell's editor the right validator and alignment or length
 * limit. typedValue turns the typed text into a value for the field, and it shares wholeDigits
 * with the validator so that both hold to the same limit. setCellTip works beside this, through an
 * event filter on the grid's viewport.
 */
#include "catalogue/forms/accountgrid.h"

#include "core/cp874.h"
#include "core/fieldtext.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/decimal.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QValidator>

namespace mrv::catalogue {

namespace {

// The whole digits a number field keeps: its width less the point and the decimals.
int wholeDigits(const db::FieldDef& f) {
    // A width of 12 with 2 decimals leaves 9 places, because the point takes one. Both users of
    // this count a minus sign as one of the places.
    return f.width - (f.decimals > 0 ? f.decimals + 1 : 0);
}

// A cell of a number field takes a number that fits it; a text cell any text of the code page.
class CellValidator : public QValidator {
public:
    CellValidator(const db::FieldDef& field, QObject* parent) : QValidator(parent), field_(field) {}
    State validate(QString& input, int&) const override {
        if (!cp874::containsAll(input)) return Invalid;
        if (db::withoutDropped(input).size() != input.size()) return Invalid;
        if (field_.type != db::FieldType::Number) return Acceptable;
        // The pattern lets through unfinished entries such as "-" or "12.", since a number is
        // typed one key at a time. Whether the text finally reads as a number is settled in
        // typedValue.
        static const QRegularExpression number(QStringLiteral("^\\s*-?([0-9,]*)(\\.([0-9]*))?\\s*$"));
        const QRegularExpressionMatch m = number.match(input);
        if (!m.hasMatch()) return Invalid;
        const QString whole = m.captured(1).remove(u',');
        if (m.capturedLength(2) > 0 && field_.decimals == 0) return Invalid;
        if (m.capturedLength(3) > field_.decimals) return Invalid;
        const bool negative = input.trimmed().startsWith(u'-');
        // Commas have been taken out and do not count. With 9 places, "-12,345,678" needs 8 digits
        // and the sign and passes; "-123,456,789" needs 10 and is refused.
        if (whole.size() + (negative ? 1 : 0) > wholeDigits(field_)) return Invalid;
        return Acceptable;
    }

private:
    db::FieldDef field_;
};

class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(std::vector<db::FieldDef> fields, QObject* parent)
        : QStyledItemDelegate(parent), fields_(std::move(fields)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = qobject_cast<QLineEdit*>(w);
        // An editor that is no QLineEdit, or a column without a field definition, goes back as the
        // base class made it.
        if (!edit || index.column() < 0 || index.column() >= int(fields_.size())) return w;
        const db::FieldDef& f = fields_[size_t(index.column())];
        // The editor is the validator's parent, so the validator is deleted with it.
        edit->setValidator(new CellValidator(f, edit));
        if (f.type == db::FieldType::Number) {
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            // A plain length limit is enough for text. A number has none, because its thousands
            // commas may make the typed text longer than the field.
            edit->setMaxLength(f.width);
        }
        return w;
    }

private:
    std::vector<db::FieldDef> fields_;
};

// Asks the column's tooltip each time the mouse rests over one of its cells.
class CellTip : public QObject {
public:
    CellTip(MasterGrid* grid, int column, std::function<QString()> tip)
        : QObject(grid), grid_(grid), column_(column), tip_(std::move(tip)) {
        // Qt delivers a cell's tooltip event to the viewport, not to the grid itself, and the
        // event's position is in the viewport coordinates that indexAt expects.
        grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex at = grid_->indexAt(help->pos());
        // Over other columns or empty space an old tooltip is taken away. Returning true ends the
        // event here, so the view's own tooltip handling does not see it.
        if (!at.isValid() || at.column() != column_) {
            QToolTip::hideText();
            return true;
        }
        const QString text = tip_();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, grid_->viewport());
        return true;
    }

private:
    MasterGrid* grid_;
    int column_;
    std::function<QString()> tip_;
};

} // namespace

MasterGrid* accountGrid(db::Cursor& rows, const std::vector<GridColumn>& columns,
                        const std::vector<int>& widths, QWidget* parent) {
    std::vector<mrv::GridColumn> shown;
    std::vector<db::FieldDef> fields;
    // shown and fields are filled in step, because the delegate finds a field definition by the
    // column's index. A column beyond the end of widths gets width 0.
    for (size_t i = 0; i < columns.size(); ++i) {
        const GridColumn& c = columns[i];
        const db::FieldDef& f = rows.def().field(c.field);
        mrv::GridColumn g{c.header, c.field, c.editable, i < widths.size() ? widths[i] : 0, {}};
        if (f.type == db::FieldType::Number && f.decimals > 0) {
            // Amounts and quantities as the forms' boxes show them.
            const QString field = c.field;
            // The field name is captured as a copy, since the grid calls this function long after
            // the loop variables are gone.
            g.display = [field](const db::Cursor& row) { return formnum(row.number(field)); };
        }
        shown.push_back(std::move(g));
        fields.push_back(f);
    }
    auto* grid = new MasterGrid(rows, std::move(shown), parent);
    // setItemDelegate does not take ownership, so the grid is made the delegate's parent.
    grid->setItemDelegate(new CellDelegate(std::move(fields), grid));
    // Every column in sight at once, beside the record marker and the scroll bar.
    int width = 2 * grid->frameWidth() + grid->verticalHeader()->sizeHint().width() +
                grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int w : widths)
        width += w;
    grid->setMinimumWidth(width);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].tip.isEmpty()) grid->setHeaderToolTip(int(i), columns[i].tip);
    return grid;
}

std::optional<db::Value> typedValue(const db::FieldDef& field, const QString& text) {
    switch (field.type) {
    case db::FieldType::Text:
    case db::FieldType::Memo:
        return db::Value(db::cutToChars(text, field.width));
    case db::FieldType::Number: {
        Decimal d;
        if (text.trimmed().isEmpty()) return db::Value(Decimal());
        if (!Decimal::tryParse(QStringView(text).trimmed(), d)) return std::nullopt;
        // Rounding comes before the digits are counted, because it can add one: 999.996 with 2
        // decimals becomes 1000.00, which needs 4 whole digits and not 3.
        d = d.round(field.decimals);
        const qsizetype digits = d.abs().trunc().toString().size() + (d.sign() < 0 ? 1 : 0);
        if (digits > wholeDigits(field)) return std::nullopt;
        return db::Value(d);
    }
    // No text is read for dates and logicals; they end in the empty result below.
    case db::FieldType::Date:
    case db::FieldType::Logical:
        break;
    }
    return std::nullopt;
}

void setCellTip(MasterGrid* grid, int column, std::function<QString()> tip) {
    // Nothing keeps the pointer, because CellTip makes the grid its parent and is deleted with it.
    new CellTip(grid, column, std::move(tip));
}

} // namespace mrv::catalogue
