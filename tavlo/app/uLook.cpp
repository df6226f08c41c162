#include "uLook.h"

#include "uFonts.h"

#include <QApplication>
#include <QPalette>
#include <QVBoxLayout>

namespace tavlo {

void Paint(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* TitleBand(const QString& text, int height, QWidget* parent) {
    auto* band = new QLabel(text, parent);
    Paint(band, clTitleBand);
    QPalette palette = band->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    band->setPalette(palette);
    QFont bold = band->font();
    bold.setBold(true);
    band->setFont(bold);
    band->setFixedHeight(height);
    band->setContentsMargins(8, 0, 8, 0);
    return band;
}

QWidget* FramedWorkArea(QWidget* window, const QMargins& frame, QLabel* band, int margin) {
    Paint(window, clNavyBand);
    auto* frameLayout = new QVBoxLayout(window);
    frameLayout->setContentsMargins(frame);
    auto* body = new QWidget(window);
    Paint(body, clSurface);
    frameLayout->addWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(band);

    auto* marginLayout = new QVBoxLayout;
    marginLayout->setContentsMargins(margin, margin, margin, margin);
    auto* area = new QWidget(body);
    Paint(area, clWorkArea);
    marginLayout->addWidget(area);
    bodyLayout->addLayout(marginLayout, 1);
    return area;
}

QFont WindowFont(int points) {
    QFont font = kt::SansSerifFont(QApplication::font());
    font.setPointSize(points);
    return font;
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    caption->setFont(WindowFont(9));
    caption->setStyleSheet("color: #000080;");
    return caption;
}

kt::TLinkLabel* Link(const char* name, const QString& caption, const QColor& colour,
                     QWidget* parent) {
    auto* link = new kt::TLinkLabel(caption, parent);
    link->setObjectName(name);
    link->setFont(WindowFont(10));
    link->setUnderline(true);
    link->setColor(colour);
    return link;
}

namespace {

const kt::TReplaceQuestion ReplaceQuestion{
    "Konfirmasi Simpan", "%1 sudah ada.\nApakah Anda ingin menggantinya?", "&Ya", "&Tidak"};

} // namespace

kt::TFileDialog* FileDialog(kt::TFileDialog::Kind kind, const char* name, QObject* parent) {
    auto* dialog = new kt::TFileDialog(kind, parent);
    dialog->setObjectName(name);
    dialog->ReplaceQuestion = ReplaceQuestion;
    return dialog;
}

kt::TRoadWindowTexts JalanTexts() {
    return {"Jalan",
            "Simpan sebagai &HTML...",
            "Simpan sebagai &PDF...",
            "&Cetak...",
            "&Tutup",
            "Halaman HTML (*.html)|*.html|Semua File (*.*)|*.*",
            "Dokumen PDF (*.pdf)|*.pdf|Semua File (*.*)|*.*",
            ReplaceQuestion,
            "Tidak dapat menulis %1: %2"};
}

} // namespace tavlo
