#include "views/progress_form.h"

#include "controls/error_box.h"
#include "i18n/translation.h"
#include "views/img_conv.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {
namespace {

constexpr QSize kDesignSize(308, 73);

} // namespace

TfrmProgress::TfrmProgress(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      Label1(new QLabel(this)), ProgressBar1(new QProgressBar(this)),
      Button1(new QPushButton(this)) {
    setObjectName(QStringLiteral("frmProgress"));
    // A window does not take its owner's font by itself; the chosen font reaches it here.
    if (owner)
        setFont(owner->window()->font());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    // The style's margins around the controls, not the edge of the window.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout;
    row->addWidget(ProgressBar1, 1);
    row->addWidget(Button1);
    layout->addLayout(row);
    connect(Button1, &QPushButton::clicked, this, &TfrmProgress::Button1Click);

    // FormCreate
    const QString progress = GetTranslation(QStringLiteral("progress"), QStringLiteral("Progress"));
    setWindowTitle(progress);
    Label1->setText(progress);
    Button1->setText(GetTranslation(QStringLiteral("abort"), QStringLiteral("&Abort")));
    // The designed size, or what the captions need in the dialog's font.
    setFixedSize(sizeHint().expandedTo(kDesignSize));
}

// The worker writes into BMP and steps the bar until it ends; should the dialog go away first
// (its event loop ended from outside), it stops the worker and waits for it here.
TfrmProgress::~TfrmProgress() {
    if (th_IMG) {
        th_IMG->Cancel();
        while (th_IMG) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
}

std::optional<QImage> TfrmProgress::Convert(QWidget* owner, const QImage& image,
                                            SimulationMode mode) {
    TfrmProgress dialog(owner);
    dialog.Mode = mode;
    dialog.BMP = image;
    if (dialog.exec() != kModalOk) {
        return std::nullopt;
    }
    return std::move(dialog.BMP);
}

void TfrmProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!bExe) {
        bExe = true;
        Execute();
    }
}

void TfrmProgress::Execute() {
    bTerminate = false;
    ProgressBar1->setRange(0, BMP.height());
    ProgressBar1->setValue(0);
    th_IMG = new IMG_Conv(std::exchange(BMP, QImage()), ProgressBar1, Mode, &BMP,
                          [this](bool resultAttached, const QString& failure) {
                              WorkerTerminated(resultAttached, failure);
                          });
}

void TfrmProgress::Button1Click() {
    bTerminate = true;
    if (th_IMG) {
        th_IMG->Cancel();
    }
}

// A worker that failed before converting has handed back nothing: the user learns why, and
// there is no result.
void TfrmProgress::WorkerTerminated(bool resultAttached, const QString& failure) {
    th_IMG = nullptr;
    if (!resultAttached)
        ShowErrorBox(this, failure);
    done(bTerminate || !resultAttached ? kModalAbort : kModalOk);
}

void TfrmProgress::closeEvent(QCloseEvent* event) {
    if (th_IMG) {
        Button1Click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmProgress::reject() {
    if (th_IMG) {
        Button1Click();
        return;
    }
    QDialog::reject();
}

} // namespace tw
