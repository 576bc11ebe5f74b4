#include "platform/qtAlerts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/fonts.h"

namespace platform {

namespace {

// Escape and the window's close button do nothing: an alert ends only
// through one of its buttons, so its answer is always an index.
class AlertDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

QtAlerts::QtAlerts(QWidget* canvas) : canvas_(canvas), owner_(std::make_unique<QObject>()) {}

QtAlerts::~QtAlerts() {
    for (const QPointer<QWidget>& dialog : dialogs_) delete dialog.data();
}

void QtAlerts::show(const engine::AlertRequest& request, std::function<void(int chosen)> chosen) {
    std::erase_if(dialogs_, [](const QPointer<QWidget>& d) { return d.isNull(); });
    auto* dialog = new AlertDialog(canvas_);
    dialogs_.emplace_back(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(QString::fromStdString(request.title));
    dialog->setFont(qtFont(engine::Font::system()));

    auto* layout = new QVBoxLayout(dialog);
    if (!request.title.empty()) {
        auto* title = new QLabel(QString::fromStdString(request.title));
        title->setTextFormat(Qt::PlainText);
        title->setFont(qtFont(engine::Font::systemBold()));
        title->setWordWrap(true);
        layout->addWidget(title);
    }
    if (!request.message.empty()) {
        // Plain text: a message from a server is never read as markup.
        auto* message = new QLabel(QString::fromStdString(request.message));
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        layout->addWidget(message);
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    std::vector<std::string> labels = request.buttons;
    if (labels.empty()) labels.push_back("OK");
    // Shared by the buttons; emptied by the first press, so that a second
    // click cannot answer again.
    auto answer = std::make_shared<std::optional<std::function<void(int)>>>(std::move(chosen));
    for (size_t i = 0; i < labels.size(); ++i) {
        auto* button = new QPushButton(QString::fromStdString(labels[i]));
        button->setAutoDefault(false);
        row->addWidget(button);
        const int index = static_cast<int>(i);
        QObject::connect(button, &QPushButton::clicked, owner_.get(), [dialog, answer, index] {
            if (!answer->has_value()) return;
            auto callback = std::move(**answer);
            answer->reset();
            dialog->hide();
            dialog->deleteLater();
            if (callback) callback(index);
        });
    }
    layout->addLayout(row);
    dialog->show();
}

}  // namespace platform
