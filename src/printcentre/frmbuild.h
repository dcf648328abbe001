// The print centre: prints the main test window's current question set as
// tests, answer keys, answer sheets and flash cards.
#pragma once

#include "platform/database.h"
#include "platform/window.h"

#include <memory>

class frmBuild : public ElasticWindow, public Single<frmBuild> {
    Q_OBJECT
public:
    frmBuild();
    ~frmBuild() override;

    std::unique_ptr<Database> QVR5;
    RecordSetPtr rs;  // the settings row: print fonts and colours

    void Event_Open() override;

protected:
    void Layout() override;
};
