// Sending or exporting the ticked ones of a type's unsent documents.
#pragma once

#include "Codes.h"
#include "SendScreen.h"

class DocumentSendScreen : public SendScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
public:
    bool needsWarehouse() const override { return true; }

    /// Offers the ticked documents as a file, and marks them sent once it is written.
    Q_INVOKABLE void ExportFile();
    void send() override;

protected:
    explicit DocumentSendScreen(const QString &type);

    Rows read() const override;
    Upload build() const override;
    std::function<void()> whenAnswered() override;
    void showRemaining() override;

private:
    QList<int> tickedCodes() const;
    void list(bool ticked);
};
