// The frame around the download and the data-file load.
#pragma once

#include "Navigator.h"
#include "SyncView.h"

class SyncTab : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(SyncTabScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(Navigator *content READ content CONSTANT)
public:
    Navigator *content() { return &m_content; }

protected:
    void initialize() override { m_content.reset(ScreenId::of<SyncView>()); }

private:
    Navigator m_content{this};
};
