// The terminology library: every term of the bank in alphabetical order, the
// chosen term and its definition on a picture card, reading them aloud, and
// the term editing (Unlock/Lock, New, Update, Delete, Paste). "Create Custom
// Test" opens the vocabulary test builder.
//
// The lock guards every write: Update and Delete do nothing while the button
// reads "Unlock", and only an unlocked window enables them. The boxes can be
// typed into at the opening, to have any text read aloud.
#pragma once

#include "platform/database.h"
#include "platform/window.h"
#include "terms/termeditor.h"

#include <memory>

class frmTerms : public ElasticWindow, public Single<frmTerms> {
    Q_OBJECT
public:
    frmTerms();
    ~frmTerms() override;

    // The window's connection to the bank (null before its opening).
    Database* bankConnection() const { return QVR5.get(); }

    void Event_Open() override;

    void List1_Change();
    void cmdExit_Action();
    void cmdRead_Action();
    void cmdUnlock_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdDelete_Action();
    void cmdCreate_Action();
    void PushButton1_Action();
    void txtTerm_KeyUp(const QString& key);
    void txtDef_KeyUp(const QString& key);
    // The term box holds one line: Return does not break it.
    bool txtTerm_MagicSpellerTA_KeyDown(const QString& key);

    // Shows the current term on the card and in both boxes (all empty when
    // there is none).
    void UpDateDisplay();
    // Whether editing is off (the lock button reads "Unlock").
    bool locked() const { return locked_; }
    // The term the card shows, as stored; none when it shows no stored term.
    const std::optional<bank::Term>& currentTerm() const;

protected:
    void Layout() override;
    void bindHandlers() override;

private:
    std::unique_ptr<Database> QVR5;

    void setEditButtons(bool newOn, bool updateOn, bool deleteOn);
    void showCount();

    std::unique_ptr<TermEditor> editor_;
    // The lock, shown by the lock button's caption.
    bool locked_ = true;
};
