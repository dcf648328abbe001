// Term editing behind the terminology library's card: which stored term the
// card shows, whether a new term is being written, and the writes. A write
// names its row by ID and changes the state here only once it is stored.
#pragma once

#include "bank/terms.h"

#include <optional>

class TermEditor {
public:
    explicit TermEditor(Database& db) : terms_(db) {}

    bank::Terms& terms() { return terms_; }

    // The stored term the card shows; none when the card shows no stored term
    // (an empty library, a selection that names no term, after a delete).
    const std::optional<bank::Term>& current() const { return current_; }
    // Makes the first term named `text` (ignoring case) the card's term, or
    // none. False when the library could not be read.
    bool select(const QString& text);
    void setCurrent(std::optional<bank::Term> term) { current_ = std::move(term); }

    // New mode: from startNew() until the new term is stored.
    bool adding() const { return adding_; }
    void startNew() { adding_ = true; }

    enum class Outcome {
        Stored,   // current() is the term as stored
        Nothing,  // not adding, and the card shows no stored term
        Failed,   // not stored; nothing here changed
    };
    // Stores the card's texts, trimmed: a new term in New mode (which then
    // ends), otherwise the card's own term by its ID.
    Outcome store(const QString& term, const QString& definition);
    // Deletes the stored term `term`; the card then shows no stored term.
    bool remove(const bank::Term& term);

private:
    bank::Terms terms_;
    std::optional<bank::Term> current_;
    bool adding_ = false;
};
