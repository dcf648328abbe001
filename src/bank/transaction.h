// One write transaction on a connection: begun on construction, rolled back
// on destruction unless commit() succeeded.
#pragma once

#include "platform/database.h"

namespace bank {

class Transaction {
public:
    explicit Transaction(Database& db) : db_(db), open_(db.SQLExecute(QStringLiteral("BEGIN IMMEDIATE"))) {}
    ~Transaction()
    {
        if (open_) db_.Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Whether the transaction could begin.
    bool began() const { return open_; }
    // Commits; false (and rolled back) when the commit fails.
    bool commit()
    {
        if (!open_) return false;
        open_ = false;
        if (db_.SQLExecute(QStringLiteral("COMMIT"))) return true;
        db_.Rollback();
        return false;
    }

private:
    Database& db_;
    bool open_;
};

}  // namespace bank
