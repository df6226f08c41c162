#include "uLook.h"

#include "uFonts.h"
#include "uTranslation.h"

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

QLabel* TitleBand(kt::TText text, int height, QWidget* parent) {
    auto* band = new QLabel(parent);
    kt::SetTranslated(*band, "text", text);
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

QLabel* Caption(kt::TText text, QWidget* parent) {
    auto* caption = new QLabel(parent);
    kt::SetTranslated(*caption, "text", text);
    caption->setFont(WindowFont(9));
    caption->setStyleSheet("color: #000080;");
    return caption;
}

kt::TLinkLabel* Link(const char* name, kt::TText caption, const QColor& colour, QWidget* parent) {
    auto* link = new kt::TLinkLabel(QString(), parent);
    kt::SetTranslated(*link, "text", caption);
    link->setObjectName(name);
    link->setFont(WindowFont(10));
    link->setUnderline(true);
    link->setColor(colour);
    return link;
}

namespace {

const kt::TReplaceQuestion ReplaceQuestion{
    kt::Tx("TAVLO", "Konfirmasi Simpan"),
    kt::Tx("TAVLO", "%1 sudah ada.\nApakah Anda ingin menggantinya?"), kt::Tx("TAVLO", "&Ya"),
    kt::Tx("TAVLO", "&Tidak")};

} // namespace

kt::TFileDialog* FileDialog(kt::TFileDialog::Kind kind, const char* name, QObject* parent) {
    auto* dialog = new kt::TFileDialog(kind, parent);
    dialog->setObjectName(name);
    dialog->ReplaceQuestion = ReplaceQuestion;
    return dialog;
}

kt::TRoadWindowTexts JalanTexts() {
    return {kt::Tx("TAVLO", "Jalan"),
            kt::Tx("TAVLO", "Simpan sebagai &HTML..."),
            kt::Tx("TAVLO", "Simpan sebagai &PDF..."),
            kt::Tx("TAVLO", "&Cetak..."),
            kt::Tx("TAVLO", "&Tutup"),
            kt::Tx("TAVLO", "Halaman HTML (*.html)|*.html|Semua File (*.*)|*.*"),
            kt::Tx("TAVLO", "Dokumen PDF (*.pdf)|*.pdf|Semua File (*.*)|*.*"),
            ReplaceQuestion,
            QStringLiteral("Tidak dapat menulis %1: %2")};
}

} // namespace tavlo
