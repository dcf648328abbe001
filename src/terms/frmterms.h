// The terminology library: the terms of table Terms and their definitions.
#pragma once

#include "platform/database.h"
#include "platform/window.h"

#include <memory>

class frmTerms : public ElasticWindow, public Single<frmTerms> {
    Q_OBJECT
public:
    frmTerms();
    ~frmTerms() override;

    std::unique_ptr<Database> QVR5;
    RecordSetPtr rs;

    void Event_Open() override;

protected:
    void Layout() override;
};
