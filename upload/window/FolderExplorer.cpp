/*
 * Lets the user pick a folder on a remote site. Listings become a tree in m_model, a click turns a
 * node into the path in folderEdit, and close() sends the answer, empty when cancelled. The site
 * name decides the shape: Dropbox and Google Drive entries are nested by their paths, Picasa and
 * Facebook stay flat, and FTP is listed one folder at a time on a double click. For FTP,
 * m_awaitedFolder must be set before the request, since browseCompleted() uses it to find the node
 * that the reply belongs to.
 */
#include "FolderExplorer.h"

#include "Prompt.h"
#include "SocialNetwork.h"
#include "UploadCreatePath.h"
#include "UploadResources.h"

#include <QMouseEvent>

FolderExplorer::FolderExplorer(SocialNetwork* network, SocialNetworkAccount account, QWidget* parent)
    : QDialog(parent), m_network(network), m_account(std::move(account))
{
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Nothing can be typed here, so the path comes from clicking nodes.
    folderEdit->setReadOnly(true);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(treeView, &QTreeView::clicked, this, &FolderExplorer::clickedItem);
    connect(treeView, &QTreeView::doubleClicked, this, &FolderExplorer::doubleClickedItem);
    connect(btnCreate, &QPushButton::clicked, this, &FolderExplorer::createFolder);
    connect(btnOK, &QPushButton::clicked, this, &FolderExplorer::pathOK);
    connect(btnCancel, &QPushButton::clicked, this, &FolderExplorer::pathCancel);
    // Escape and btnClose both end in reject(), and this connection makes them answer like
    // btnCancel.
    connect(this, &QDialog::rejected, this, &FolderExplorer::pathCancel);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    UploadSupport::nameControls(this);
}

FolderExplorer::~FolderExplorer() = default; // running jobs are cancelled by the listener bases

QString FolderExplorer::site() const
{
    return m_network ? m_network->getName() : QString();
}

void FolderExplorer::setBusy(bool busy)
{
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
    for (QPushButton* b : {btnCreate, btnOK, btnCancel, btnClose})
        b->setEnabled(!busy);
}

int FolderExplorer::startDirBrowser()
{
    show();
    setBusy(true);
    const int result = m_network ? m_network->browseDir(m_account, QStringLiteral("/"), true, 0, nullptr,
                                                        static_cast<SNDirBrowseJobHandler*>(this))
                                 : -1;
    // No reply will come to end the busy state, so the ways out are given back here; btnCreate and
    // btnOK stay disabled, as there is no tree to work on.
    if (result < 0) {
        setCursor(Qt::ArrowCursor);
        btnClose->setEnabled(true);
        btnCancel->setEnabled(true);
    }
    return result;
}

QStandardItem* FolderExplorer::makeNode(const QString& name) const
{
    auto* node = new QStandardItem(QIcon(QStringLiteral(":/IconFolder")), name);
    node->setEditable(false);
    return node;
}

// Compares the node's text alone, so of several folders with the same name the first one met is
// returned; nodeAt() follows a whole path instead. Gives null when nothing matches.
QStandardItem* FolderExplorer::findNode(const QString& name, Qt::CaseSensitivity cs) const
{
    // Depth first, rows in order: parents before their children.
    std::function<QStandardItem*(QStandardItem*)> walk = [&](QStandardItem* parent) -> QStandardItem* {
        for (int r = 0; r < parent->rowCount(); ++r) {
            QStandardItem* child = parent->child(r);
            if (child->text().compare(name, cs) == 0)
                return child;
            if (QStandardItem* found = walk(child))
                return found;
        }
        return nullptr;
    };
    return walk(m_model.invisibleRootItem());
}

// Goes down one level per part, matching case exactly: "a/b" needs a top node a with a child b. An
// empty path or a missing part gives null, and the invisible root is not handed out.
QStandardItem* FolderExplorer::nodeAt(const QString& path) const
{
    QStandardItem* node = m_model.invisibleRootItem();
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QStandardItem* next = nullptr;
        for (int r = 0; r < node->rowCount() && !next; ++r) {
            if (node->child(r)->text() == part)
                next = node->child(r);
        }
        if (!next)
            return nullptr;
        node = next;
    }
    return node == m_model.invisibleRootItem() ? nullptr : node;
}

void FolderExplorer::browseCompleted(SNAccessJob*, bool, QString, QList<SocialRemoteObject> entries,
                                     QMap<QString, QVariant>)
{
    setBusy(false);
    const QString name = site();
    int row = 0;
    if (name == QLatin1String("DropboxOAuth") || name == QLatin1String("Googledrive")) {
        for (const SocialRemoteObject& e : std::as_const(entries)) {
            // The number of slashes gives the level. "/Photos" has one and becomes a top row;
            // "/Photos/2020" has two and splits into an empty part, "Photos" and "2020", so part 1
            // names the parent. The parent has to come earlier in the list, because an entry whose
            // parent is not in the tree yet is left out.
            const int slashes = int(e.path.count(QLatin1Char('/')));
            if (slashes == 1) {
                m_model.setItem(row++, makeNode(e.name));
                continue;
            }
            const QStringList sections = e.path.split(QLatin1Char('/'));
            const QString parentName = sections.value(slashes - 1, e.path);
            if (QStandardItem* parent = findNode(parentName, Qt::CaseInsensitive))
                parent->appendRow(makeNode(e.name));
        }
    } else if (name == QLatin1String("Picasa") || name == QLatin1String("Facebook")) {
        for (const SocialRemoteObject& e : std::as_const(entries))
            m_model.setItem(row++, makeNode(e.name));
    } else if (name == QLatin1String("Ftp")) {
        // With no folder awaited, the reply is the listing of "/" and fills the top level;
        // otherwise its entries go below the awaited node.
        if (m_awaitedFolder.isEmpty()) {
            for (const SocialRemoteObject& e : std::as_const(entries))
                m_model.setItem(row++, makeNode(e.name));
        } else if (QStandardItem* target = findNode(m_awaitedFolder, Qt::CaseSensitive)) {
            bool first = true;
            for (const SocialRemoteObject& e : std::as_const(entries)) {
                if (first) {
                    // The old children go just before the first new row, so listing a folder twice
                    // does not double its rows. An empty listing removes nothing.
                    target->removeRows(0, target->rowCount());
                    first = false;
                }
                target->appendRow(makeNode(e.name));
            }
            treeView->expand(target->index());
            if (!m_chooseAfterListing.isEmpty()) {
                for (int r = 0; r < target->rowCount(); ++r) {
                    if (target->child(r)->text() == m_chooseAfterListing) {
                        const QModelIndex made = target->child(r)->index();
                        // Setting the current index does not emit clicked, so clickedItem() is
                        // called by hand to bring the new folder's path into folderEdit.
                        treeView->setCurrentIndex(made);
                        clickedItem(made);
                    }
                }
                m_chooseAfterListing.clear();
            }
        }
    }
    // Set after each listing, because the clear() in completed() takes the header away with the
    // rows.
    m_model.setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("File")));
    if (treeView->model() != &m_model)
        treeView->setModel(&m_model);
}

// Climbs from the node to the top level, where parent() is null, putting each name in front. A
// node b below a gives "/a/b", or "a/b" without the leading slash. Listings use the first form,
// folderEdit the second.
QString FolderExplorer::pathOf(QStandardItem* node, bool leadingSlash) const
{
    QString path;
    for (QStandardItem* n = node; n; n = n->parent())
        path.prepend(QLatin1Char('/') + n->text());
    return leadingSlash ? path : path.mid(1);
}

void FolderExplorer::clickedItem(const QModelIndex& index)
{
    QStandardItem* node = m_model.itemFromIndex(index);
    if (!node)
        return;
    const QString name = site();
    QString path;
    // These sites have nested folders and need the whole path; Picasa and Facebook are flat, so
    // the name is enough. For another site the edit is emptied.
    if (name == QLatin1String("DropboxOAuth") || name == QLatin1String("Ftp") || name == QLatin1String("Googledrive"))
        path = pathOf(node, false);
    else if (name == QLatin1String("Picasa") || name == QLatin1String("Facebook"))
        path = node->text();
    folderEdit->setText(path);
}

void FolderExplorer::doubleClickedItem(const QModelIndex& index)
{
    QStandardItem* node = m_model.itemFromIndex(index);
    // Only FTP loads deeper levels on demand; the other sites got their tree from a single
    // listing.
    if (site() != QLatin1String("Ftp") || !node) {
        m_awaitedFolder.clear();
        return;
    }
    m_ftpListingPath = pathOf(node, true);
    m_awaitedFolder = node->text();
    m_network->browseDir(m_account, m_ftpListingPath, true, 0, nullptr, static_cast<SNDirBrowseJobHandler*>(this));
}

// Keeps the name for createFolder(), which reads it once its modal dialog has returned.
void FolderExplorer::createFolderName(QString name)
{
    m_newFolderName = name;
}

void FolderExplorer::createFolder()
{
    auto* ask = new UploadCreatePath(this);
    connect(ask, &UploadCreatePath::createFolderName, this, &FolderExplorer::createFolderName);
    const int answer = UploadSupport::runModal(ask);
    ask->deleteLater();
    if (answer != QDialog::Accepted || m_newFolderName.isEmpty())
        return;
    const QString name = site();
    QString path = m_newFolderName;
    // With "a/b" in the edit and "new" as the name this gives "a/b/new", and with nothing chosen
    // "/new". Flat sites get the bare name.
    if (name == QLatin1String("DropboxOAuth") || name == QLatin1String("Ftp") || name == QLatin1String("Googledrive"))
        path = folderEdit->text() + QLatin1Char('/') + m_newFolderName;
    // Stays empty for the other sites, and for FTP when no folder is chosen; completed() then
    // reloads the whole tree.
    m_createdIn = name == QLatin1String("Ftp") ? folderEdit->text() : QString();
    m_chooseAfterListing = m_newFolderName;
    m_network->createDir(m_account, path, nullptr, static_cast<SNUploadJobListener*>(this));
}

void FolderExplorer::completed(SNAccessJob*, QMap<QString, QVariant> result)
{
    // Listing jobs may end here as well, but their entries are handled in browseCompleted(); only
    // a finished creation calls for a new listing.
    if (result.value(QStringLiteral("JobName")).toString() != QLatin1String("DirCreate"))
        return;
    // FTP lists one folder at a time: the one the new folder was made in is
    // listed again below its node, which keeps the rest of the tree open.
    if (QStandardItem* parent = m_createdIn.isEmpty() ? nullptr : nodeAt(m_createdIn)) {
        m_ftpListingPath = pathOf(parent, true);
        m_awaitedFolder = parent->text();
        setBusy(true);
        m_network->browseDir(m_account, m_ftpListingPath, true, 0, nullptr, static_cast<SNDirBrowseJobHandler*>(this));
        return;
    }
    m_chooseAfterListing.clear();
    m_model.clear();
    // Must be empty before the restart, or an FTP listing of "/" would be looked up below a node
    // that the cleared model no longer has.
    m_awaitedFolder.clear();
    startDirBrowser();
}

// Frees the close button, so the dialog can still be left after a failed job.
void FolderExplorer::failed(SNAccessJob*, int)
{
    setCursor(Qt::ArrowCursor);
    btnClose->setEnabled(true);
}

void FolderExplorer::pathOK()
{
    const QString path = folderEdit->text();
    if (path.isEmpty()) {
        Prompt::warning(nullptr, UploadSupport::applicationName(), tr("Upload folder cannot be empty!"));
        return;
    }
    // Only the first part counts and case is ignored: "Public/a" passes without a question,
    // "Photos/a" asks first. Any answer but Ok leaves the dialog open with its choice.
    if (site() == QLatin1String("DropboxOAuth") && path.section(QLatin1Char('/'), 0, 0).toUpper() != QLatin1String("PUBLIC")) {
        if (Prompt::warning(nullptr, UploadSupport::applicationName(),
                            tr("Link not shown if non-public folder is selected."),
                            QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    }
    close(path);
}

void FolderExplorer::pathCancel()
{
    close(QString());
}

// Each way out ends here. An empty path means cancelled, which is unambiguous because pathOK()
// refuses an empty one.
void FolderExplorer::close(const QString& path)
{
    if (m_closed)
        return; // Cancel also rejects the dialog: one answer only
    // Set before the signal, so a slot that closes the dialog again cannot send a second answer.
    m_closed = true;
    emit setRemotePath(site(), path);
    m_model.clear();
    hide();
    deleteLater(); // a job still running is cancelled with the dialog
}

void FolderExplorer::mousePressEvent(QMouseEvent* event)
{
    // The window is frameless and has no system title bar to move it by, so m_drag is offered the
    // press first; what it does not take goes on to QDialog.
    if (!m_drag.press(this, titleBar, event))
        QDialog::mousePressEvent(event);
}

void FolderExplorer::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void FolderExplorer::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
