#include "uMainForm.h"

#include "uApplication.h"
#include "uDecryptForm.h"
#include "uEncryptForm.h"
#include "uFileCommands.h"
#include "uFileDialog.h"
#include "uHexView.h"
#include "uKeyDialogParts.h"
#include "uRoadPages.h"
#include "uRoadWindow.h"
#include "uTranslation.h"
#include "uVersion.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kalvor {

namespace {

// A padlock, shut or open: the images of Encrypt and Decrypt, which the toolkit has none of.
QIcon PadlockImage(bool shut) {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 3.5));
    const QRectF shackle = shut ? QRectF(9, 3, 14, 18) : QRectF(17, 1, 14, 18);
    painter.drawArc(shackle, 0, 180 * 16);
    painter.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), 16));
    if (shut)
        painter.drawLine(QPointF(shackle.left(), shackle.center().y()),
                         QPointF(shackle.left(), 16));
    painter.setPen(QPen(QColor(0x80, 0x60, 0x00), 1.5));
    painter.setBrush(QColor(0xE8, 0xB8, 0x20));
    painter.drawRoundedRect(QRectF(4, 14, 24, 16), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x50, 0x38, 0x00));
    painter.drawEllipse(QRectF(13.5, 18, 5, 5));
    painter.drawRect(QRectF(15, 21, 2, 5));
    return QIcon(image);
}

// A tool button that paints its image and its caption under it without the style's margins,
// which would not leave room for "Encrypt" in 45 x 36 pixels.
class TCompactToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        if (option.state & (QStyle::State_MouseOver | QStyle::State_Sunken))
            style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QRect imageRect((width() - iconSize().width()) / 2, 3, iconSize().width(),
                              iconSize().height());
        icon().paint(&painter, imageRect, Qt::AlignCenter, mode);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        const QRect textRect(0, imageRect.bottom() + 1, width(), height() - imageRect.bottom() - 1);
        painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
    }
};

// One font for every caption: the window's, shrunk until the widest caption leaves a pixel free
// at either side of its button. Where the system has no Tahoma, the face in its place may draw
// "Encrypt" wider than 45 pixels, and neighbouring captions would run together.
void FitCaptions(std::initializer_list<QToolButton*> buttons) {
    constexpr int smallestPixels = 8;
    QFont font = (*buttons.begin())->font();
    int pixels = QFontInfo(font).pixelSize();
    const auto widest = [&] {
        int width = 0;
        for (const QToolButton* button : buttons)
            width = std::max(width, QFontMetrics(font).horizontalAdvance(button->text()) + 2 -
                                        button->width());
        return width;
    };
    while (pixels > smallestPixels && widest() > 0)
        font.setPixelSize(--pixels);
    for (QToolButton* button : buttons)
        button->setFont(font);
}

QToolButton* CreateToolButton(QToolBar& bar, const QString& name, kt::TText caption,
                              const QIcon& image) {
    auto* button = new TCompactToolButton(&bar);
    button->setObjectName(name);
    kt::SetTranslated(*button, "text", caption);
    button->setIcon(image);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(45, 36);
    button->setAutoRaise(true);
    bar.addWidget(button);
    return button;
}

// A panel: border width 4, no bevel, a 13-pixel caption band on top and a hex view below.
QFrame* CreateViewPanel(QWidget& parent, const QString& panelName, const QString& bandName,
                        QFrame*& band, const QString& labelName, QLabel*& label, kt::TText caption,
                        const QString& viewName, THexView*& view) {
    auto* panel = new QFrame(&parent);
    panel->setObjectName(panelName);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);

    band = new QFrame(panel);
    band->setObjectName(bandName);
    band->setFixedHeight(13);
    label = new QLabel(band);
    label->setObjectName(labelName);
    kt::SetTranslated(*label, "text", caption);
    label->move(0, 0);
    label->adjustSize();
    layout->addWidget(band);

    view = new THexView(panel);
    view->setObjectName(viewName);
    layout->addWidget(view, 1);
    return panel;
}

// Smallest height the splitter leaves either panel.
constexpr int MinimumPanelHeight = 30;

} // namespace

TMainForm::TMainForm() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kalvor"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    UseWindowFont(*this);
    CreateControls();
    resize(640, 480);
    CentreOnScreen(*this);
    FormCreate();
}

TMainForm::~TMainForm() {
    // The views read the streams in place; they go empty before the streams go away.
    MPHexEditor1->Clear();
    MPHexEditor2->Clear();
}

void TMainForm::CreateControls() {
    CoolBar1 = new QFrame(this);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    static_cast<QFrame*>(CoolBar1)->setFrameShape(QFrame::StyledPanel);
    auto* band = new QHBoxLayout(CoolBar1);
    band->setContentsMargins(2, 1, 2, 1);
    ToolBar1 = new QToolBar(CoolBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFloatable(false);
    ToolBar1->setMovable(false);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { border: 0px; spacing: 0px; }"));
    band->addWidget(ToolBar1);
    band->addStretch(1);
    const QStyle* look = style();
    OpenButton = CreateToolButton(*ToolBar1, QStringLiteral("OpenButton"), kt::Tx("Kalvor", "Open"),
                                  look->standardIcon(QStyle::SP_DialogOpenButton));
    CloseButton =
        CreateToolButton(*ToolBar1, QStringLiteral("CloseButton"), kt::Tx("Kalvor", "Close"),
                         look->standardIcon(QStyle::SP_DialogCloseButton));
    EncryptButton = CreateToolButton(*ToolBar1, QStringLiteral("EncryptButton"),
                                     kt::Tx("Kalvor", "Encrypt"), PadlockImage(true));
    DecryptButton = CreateToolButton(*ToolBar1, QStringLiteral("DecryptButton"),
                                     kt::Tx("Kalvor", "Decrypt"), PadlockImage(false));
    AboutButton =
        CreateToolButton(*ToolBar1, QStringLiteral("AboutButton"), kt::Tx("Kalvor", "About"),
                         look->standardIcon(QStyle::SP_MessageBoxInformation));
    CoolBar1->setFixedHeight(std::max(38, CoolBar1->sizeHint().height()));

    Panel1 = CreateViewPanel(*this, QStringLiteral("Panel1"), QStringLiteral("Panel3"), Panel3,
                             QStringLiteral("Label1"), Label1, kt::Tx("Kalvor", "Source File:"),
                             QStringLiteral("MPHexEditor1"), MPHexEditor1);
    Splitter1 = new TSplitterBand(*this);
    Panel2 = CreateViewPanel(*this, QStringLiteral("Panel2"), QStringLiteral("Panel4"), Panel4,
                             QStringLiteral("Label2"), Label2, kt::Tx("Kalvor", "Result File:"),
                             QStringLiteral("MPHexEditor2"), MPHexEditor2);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(StatusBar1->sizeHint().height());

    OpenDialog1 = new kt::TFileDialog(kt::TFileDialog::Kind::Open, this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    kt::SetTranslated(*OpenDialog1, "Filter",
                      kt::Tx("Kalvor", "Encrypted Files (*.enc)|*.enc|All Files|*.*"));
    OpenDialog1->FilterIndex = 2;
    // A typed name of a missing file goes through, and the Open fails silently as for any file
    // that cannot be mapped.
    OpenDialog1->FileMustExist = false;
    SaveDialog1 = new kt::TFileDialog(kt::TFileDialog::Kind::Save, this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    kt::SetTranslated(*SaveDialog1, "Filter", kt::Tx("Kalvor", "All Files|*.*"));
    Retranslate();

    connect(OpenButton, &QToolButton::clicked, this,
            kt::HandlerSlot(this, &TMainForm::OpenButtonClick));
    connect(CloseButton, &QToolButton::clicked, this,
            kt::HandlerSlot(this, &TMainForm::CloseButtonClick));
    connect(EncryptButton, &QToolButton::clicked, this,
            kt::HandlerSlot(this, &TMainForm::EncryptButtonClick));
    connect(DecryptButton, &QToolButton::clicked, this,
            kt::HandlerSlot(this, &TMainForm::DecryptButtonClick));
    connect(AboutButton, &QToolButton::clicked, this,
            kt::HandlerSlot(this, &TMainForm::AboutButtonClick));

    actRoad = new QAction(this);
    kt::SetTranslated(*actRoad, "text", kt::Tx("Kalvor", "Show the &Road"));
    actRoad->setObjectName(QStringLiteral("actRoad"));
    actRoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    addAction(actRoad);
    MPHexEditor1->SetContextActions({actRoad});
    MPHexEditor2->SetContextActions({actRoad});
    connect(actRoad, &QAction::triggered, this, kt::HandlerSlot(this, &TMainForm::actRoadClick));
    frmRoad = new kt::TRoadWindow(
        {kt::Tx("Kalvor", "Road"), kt::Tx("Kalvor", "Save As &HTML..."),
         kt::Tx("Kalvor", "Save As &PDF..."), kt::Tx("Kalvor", "&Print..."),
         kt::Tx("Kalvor", "&Close"), kt::Tx("Kalvor", "HTML Pages (*.html)|*.html|All Files|*.*"),
         kt::Tx("Kalvor", "PDF Documents (*.pdf)|*.pdf|All Files|*.*"),
         kt::EnglishReplaceQuestion, QStringLiteral("Error writing to file. (%1): %2")},
        this);
}

void TMainForm::Retranslate() {
    FitCaptions({OpenButton, CloseButton, EncryptButton, DecryptButton, AboutButton});
    Label1->adjustSize();
    Label2->adjustSize();
}

void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    Retranslate();
    // The road's page is made of the program's texts once, when it is shown: the one on show is
    // made again in the language just chosen.
    if (road_ && frmRoad->isVisible())
        frmRoad->ReplacePage(road_());
}

void TMainForm::ArrangeControls() {
    const int width = this->width();
    int top = 0;
    CoolBar1->setGeometry(0, top, width, CoolBar1->height());
    top += CoolBar1->height();
    const int statusTop = height() - StatusBar1->height();
    Panel1->setGeometry(0, top, width, panel1Height_);
    top += panel1Height_;
    Splitter1->setGeometry(0, top, width, Splitter1->height());
    top += Splitter1->height();
    Panel2->setGeometry(0, top, width, std::max(0, statusTop - top));
    StatusBar1->setGeometry(0, statusTop, width, StatusBar1->height());
}

void TMainForm::SetPanel1Height(int height) {
    panel1Height_ = std::max(0, height);
    ArrangeControls();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TMainForm::FormCreate() {
    SourceStream = std::make_unique<TFileMappingStream>();
    ResultStream = std::make_unique<TFileMappingStream>();
    SetRoad(nullptr);
    UpdateToolButtons();
}

void TMainForm::UpdateToolButtons() {
    const bool open = SourceStream->IsOpen();
    CloseButton->setEnabled(open);
    EncryptButton->setEnabled(open);
    DecryptButton->setEnabled(open && LooksEncrypted(SourceStream->Bytes()));
}

void TMainForm::FormResize() {
    // The two views share the space between tool bar and status bar equally.
    SetPanel1Height((height() - Splitter1->height() - CoolBar1->height() - StatusBar1->height()) /
                    2);
}

void TMainForm::OpenButtonClick() {
    if (!OpenDialog1->Execute())
        return;
    OpenFile(OpenDialog1->FileName);
}

void TMainForm::OpenFile(const QString& fileName) {
    CloseButtonClick();
    SourceStream->Open(kt::LibraryPath(fileName));
    UpdateToolButtons();
    MPHexEditor1->LoadFromStream(*SourceStream);
}

void TMainForm::CloseButtonClick() {
    SourceStream->Close();
    ResultStream->Close();
    MPHexEditor1->LoadFromStream(*SourceStream);
    MPHexEditor2->LoadFromStream(*ResultStream);
    SetRoad(nullptr);
    UpdateToolButtons();
}

template <typename Write>
bool TMainForm::WriteResult(const std::string& path, Write write) {
    ResultStream->Close();
    MPHexEditor2->LoadFromStream(*ResultStream);
    SetRoad(nullptr);
    const auto tell = [this](const std::exception& error) {
        QMessageBox(QMessageBox::Critical, kt::Translate("Kalvor", "Error"),
                    QString::fromUtf8(error.what()), QMessageBox::Ok, this)
            .exec();
    };
    try {
        write();
    } catch (const OutputCreateError& error) {
        tell(error);
        return false;
    } catch (const SourceTooLargeError& error) {
        tell(error);
        return false;
    }
    ResultStream->Open(path);
    MPHexEditor2->LoadFromStream(*ResultStream);
    return true;
}

void TMainForm::SetRoad(std::function<std::string()> page) {
    road_ = std::move(page);
    actRoad->setEnabled(static_cast<bool>(road_));
}

void TMainForm::actRoadClick() {
    if (road_)
        frmRoad->ShowPage(road_());
}

namespace {

// A file's name as a road names it.
std::string ShownName(const std::string& path) {
    return QFileInfo(kt::DisplayPath(path)).fileName().toStdString();
}

} // namespace

void TMainForm::EncryptButtonClick() {
    if (!SourceStream->IsOpen())
        return;
    TEncryptForm EncryptForm(this);
    if (EncryptForm.exec() != QDialog::Accepted)
        return;
    SaveDialog1->FileName = kt::DisplayPath(ProposedEncryptName(SourceStream->FileName));
    if (!SaveDialog1->Execute())
        return;
    // The key box takes only characters that have a byte.
    const std::string key = KeyBytesFromText(EncryptForm.Edit1->text().toStdU16String()).value();
    const auto mode = EncryptForm.ModeIndex() == 0 ? CipherMode::ElectronicCodeBook
                                                   : CipherMode::CipherBlockChaining;
    const std::string path = kt::LibraryPath(SaveDialog1->FileName);
    if (WriteResult(path, [&] { EncryptFile(key, mode, *SourceStream, path); }) &&
        ResultStream->IsOpen())
        SetRoad([this, key, mode] {
            return EncryptedFileRoadPage(key, mode, *SourceStream, *ResultStream,
                                         ShownName(SourceStream->FileName));
        });
}

void TMainForm::DecryptButtonClick() {
    if (!SourceStream->IsOpen())
        return;
    TDecryptForm DecryptForm(this);
    if (DecryptForm.exec() != QDialog::Accepted)
        return;
    if (const auto proposed = ProposedDecryptName(SourceStream->FileName))
        SaveDialog1->FileName = kt::DisplayPath(*proposed);
    if (!SaveDialog1->Execute())
        return;
    const std::string key = KeyBytesFromText(DecryptForm.Edit1->text().toStdU16String()).value();
    const std::string path = kt::LibraryPath(SaveDialog1->FileName);
    if (WriteResult(path, [&] { DecryptFile(key, *SourceStream, path); }))
        SetRoad([this, key] {
            return DecryptedFileRoadPage(key, *SourceStream, ShownName(SourceStream->FileName));
        });
}

void TMainForm::AboutButtonClick() {
    QMessageBox(
        QMessageBox::Information, kt::Translate("Kalvor", "About"),
        kt::Translate("Kalvor",
                      "Kalvor %1\n\nBy:\n  Kalvor developers\n  Released under the MIT licence")
            .arg(kt::Version),
        QMessageBox::Ok, this)
        .exec();
}

TSplitterBand::TSplitterBand(TMainForm& form) : QWidget(&form), form_(form) {
    setObjectName(QStringLiteral("Splitter1"));
    setFixedHeight(3);
    setCursor(Qt::SplitVCursor);
}

void TSplitterBand::mousePressEvent(QMouseEvent* event) {
    grabOffset_ = event->position().toPoint().y();
}

void TSplitterBand::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    const int panelTop = form_.Panel1->y();
    const int wanted = mapToParent(event->position().toPoint()).y() - grabOffset_ - panelTop;
    const int room = form_.StatusBar1->y() - panelTop - height();
    form_.SetPanel1Height(std::clamp(wanted, std::min(MinimumPanelHeight, room / 2),
                                     std::max(room - MinimumPanelHeight, room / 2)));
}

} // namespace kalvor
