#pragma once

// Kalvor's main window: the tool bar, the source file's hex view above, the last result's below.
//
// SourceStream holds the opened file and ResultStream the last output of Encrypt or Decrypt, each
// shown in its view. The views read the streams' memory in place, so every handler that closes
// or reopens a stream reloads its view right after. The tool buttons follow one rule, kept in
// UpdateToolButtons: Close and Encrypt are enabled while a source is open, Decrypt while the source
// also passes the "ENC" test.

#include "uFileMappingStream.h"

#include <QAction>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace kt {
class TFileDialog;
class TRoadWindow;
} // namespace kt

namespace kalvor {

class THexView;
class TSplitterBand;

class TMainForm : public QWidget {
    Q_OBJECT

public:
    TMainForm();
    ~TMainForm() override;

    QWidget* CoolBar1;
    QToolBar* ToolBar1;
    QToolButton* OpenButton;
    QToolButton* CloseButton;
    QToolButton* EncryptButton;
    QToolButton* DecryptButton;
    QToolButton* AboutButton;
    QFrame* Panel1;
    QFrame* Panel3;
    QLabel* Label1;
    THexView* MPHexEditor1;
    TSplitterBand* Splitter1;
    QFrame* Panel2;
    QFrame* Panel4;
    QLabel* Label2;
    THexView* MPHexEditor2;
    QStatusBar* StatusBar1;
    kt::TFileDialog* OpenDialog1;
    kt::TFileDialog* SaveDialog1;
    // Show the Road (Ctrl+R, and in both hex views' context menus): the road to the file that
    // Encrypt or Decrypt just wrote, in frmRoad; disabled until one wrote a file, and again after
    // Close.
    QAction* actRoad;
    kt::TRoadWindow* frmRoad;

    void FormCreate();
    void FormResize();
    void OpenButtonClick();
    // What Open does once a file is chosen: closes both files, then opens fileName as the source.
    // A file that cannot be opened leaves nothing open, and nothing is said.
    void OpenFile(const QString& fileName);
    void CloseButtonClick();
    void EncryptButtonClick();
    void DecryptButtonClick();
    void AboutButtonClick();
    void actRoadClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    // Places the bands from top to bottom, Panel1 being panel1Height_ high.
    void ArrangeControls();
    void SetPanel1Height(int height);
    // Enables the tool buttons by the rule above; every handler that opens or closes the source
    // calls it.
    void UpdateToolButtons();
    // The output of Encrypt and Decrypt: empties the result view, runs write (which creates the
    // file at path), then shows the new file. A file that cannot be created, or a source too
    // large for the format, is told in a message box captioned "Error"; any other failure ends
    // the handler, for the application's error box, with the result view empty.
    // True when the file was written.
    template <typename Write>
    bool WriteResult(const std::string& path, Write write);
    // The road of the file just written, made into a page when it is shown (a chaining road to
    // the last block of a large file takes as long as its encryption), or none. page reads the
    // streams, which stay open until the next SetRoad.
    void SetRoad(std::function<std::string()> page);

    std::unique_ptr<TFileMappingStream> SourceStream;
    std::unique_ptr<TFileMappingStream> ResultStream;
    int panel1Height_ = 196;
    std::function<std::string()> road_;

    friend class TSplitterBand;
};

// The 3-pixel band between the two panels; dragging it sets Panel1's height.
class TSplitterBand : public QWidget {
    Q_OBJECT

public:
    explicit TSplitterBand(TMainForm& form);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TMainForm& form_;
    int grabOffset_ = 0;
};

} // namespace kalvor
