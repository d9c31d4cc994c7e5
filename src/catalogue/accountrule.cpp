/*
 * Numbers the movements of a consumables kind into pages and lines with a running balance.
 * AccountRule holds the state between rows, so add() must be called once per movement and in
 * order; numberKind() reads a kind's rows, feeds them through one rule and stores each place in
 * its row.
 */
#include "catalogue/accountrule.h"

#include "catalogue/codes.h"
#include "catalogue/tablecursor.h"

namespace mrv::catalogue {

AccountRule::AccountRule(const Decimal& broughtForward) : balance_(broughtForward) {}

AccountPlace AccountRule::add(const Decimal& received, const Decimal& issued) {
    if (line_ == kAccountLines) {
        ++page_;
        line_ = 1;
    } else {
        ++line_;
    }
    // Taken before this movement changes the balance. With 10 brought forward and a first receipt
    // of 5, page 1 starts at 10, not 15.
    if (line_ == 1) pageStarts_.push_back(balance_);
    balance_ += received - issued;
    ++rows_;
    return {page_, line_, balance_};
}

Decimal AccountRule::broughtForward(int page) const {
    if (page < 1 || page > int(pageStarts_.size())) return balance_;
    return pageStarts_[size_t(page - 1)];
}

QString sheetLabel(const KindKey& key, int page) {
    return QStringLiteral("%1/%2/%3").arg(codeNumber(key.type)).arg(codeNumber(key.kind)).arg(page);
}

db::Filter kindFilter(const KindKey& key) {
    // The codes are fitted to their column widths so that they compare with the stored codes at
    // full width.
    return db::Filter::eq(QStringLiteral("typepd1"), fitted(key.type, kTypeCodeWidth)) &&
           db::Filter::eq(QStringLiteral("chanit"), fitted(key.kind, kKindCodeWidth));
}

KindAccount numberKind(db::Table& movements, const KindKey& key, const Decimal& broughtForward,
                       MovementOrder order) {
    struct Row {
        qint64 recno;
        Decimal rub, jay;
    };
    std::vector<Row> rows;
    {
        db::Cursor c = cursorOn(movements);
        c.setFilter(kindFilter(key));
        c.setOrder(order == MovementOrder::Date ? QStringLiteral("typd12nd1") : QString());
        const int rub = c.def().fieldIndex(QStringLiteral("rub"));
        const int jay = c.def().fieldIndex(QStringLiteral("jay"));
        for (bool ok = c.top(); ok; ok = c.next())
            rows.push_back({c.recno(), c.value(rub).toNumber(), c.value(jay).toNumber()});
    }
    // Written after the reading: each write would make the cursor read its rows again.
    AccountRule rule(broughtForward);
    for (const Row& r : rows) {
        const AccountPlace p = rule.add(r.rub, r.jay);
        movements.write(r.recno, {{QStringLiteral("n_page"), p.page},
                                  {QStringLiteral("n_line"), p.line},
                                  {QStringLiteral("ssum"), p.balance}});
    }
    return {rule.rows(), rule.pages(), rule.closing()};
}

} // namespace mrv::catalogue
