/*
 * Holds the term the terminology card shows and whether New mode is on, and writes through
 * bank::Terms; each write changes current_ or adding_ only after it succeeds.
 */
#include "terms/termeditor.h"

bool TermEditor::select(const QString& text)
{
    bool ok = false;
    current_ = terms_.named(text, &ok);
    return ok;
}

TermEditor::Outcome TermEditor::store(const QString& term, const QString& definition)
{
    bank::Term stored;
    stored.term = term.trimmed();
    stored.definition = definition.trimmed();
    if (adding_) {
        stored.id = terms_.add(stored.term, stored.definition);
        // An ID of 0 means nothing was added, so New mode stays on for another try.
        if (stored.id == 0) return Outcome::Failed;
        adding_ = false;
    } else {
        if (!current_) return Outcome::Nothing;
        stored.id = current_->id;
        // extra is carried over from the stored row so that current_ still holds it after the
        // update.
        stored.extra = current_->extra;
        if (!terms_.update(stored.id, stored.term, stored.definition)) return Outcome::Failed;
    }
    current_ = stored;
    return Outcome::Stored;
}

bool TermEditor::remove(const bank::Term& term)
{
    if (!terms_.remove(term.id)) return false;
    current_.reset();
    return true;
}
