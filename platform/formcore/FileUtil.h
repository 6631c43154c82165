#pragma once
// Reading whole files and resources, and making folders.
#include <QIODevice>
#include <QString>
#include <string>

class QFile;

// The file or Qt resource at path as UTF-8 text (a BOM is dropped), line ends
// untouched. An empty text when it cannot be read; ok tells the two empties
// apart. The flags (64 by custom) choose nothing: every file is read this way.
QString loadFileToQString(const QString &path, int flags = 64, bool *ok = nullptr);

// The file or resource's bytes exactly as stored (no decoding: some tables are
// in an 8-bit code page). 0 on success, -1 when it cannot be read (out emptied).
// The two option arguments choose nothing.
int loadFileToString(const QString &path, std::string &out, int options = 64, int options2 = 64);
std::string loadFileToString(const QString &path);

// Makes sure the folder exists, creating missing parents. True when it exists
// afterwards.
bool makeFolderExists(const QString &path);

// Opens path for reading only when it is a regular file (after links are
// followed). A FIFO, a device, a socket or a folder is refused without
// blocking, so that neither a reader nor a batch can wait on one for ever.
// extra adds open flags such as QIODevice::Text. True when file is open.
bool openRegularFileForReading(QFile &file, const QString &path,
                               QIODevice::OpenMode extra = QIODevice::NotOpen);

// Reads the whole of a regular file (as openRegularFileForReading admits
// one) into out, through one descriptor: opened, checked and read to its
// end, without asking the file system for anything else. False when it
// cannot be opened or is no regular file, and when it holds more than
// maxBytes (then *tooLarge is set, out stays empty, and the caller may read
// it as it goes). A read error ends the bytes where it occurred.
bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray &out, bool *tooLarge = nullptr);
