#pragma once
// What YouTube takes in a video's snippet (YouTube Data API v3, videos):
// a title of 1 to 100 characters and a description of at most 5,000 bytes,
// neither with "<" or ">"; tags of at most 500 characters in all, where the
// commas between tags count and a tag holding a blank counts the quotes the
// service puts around it. Longer texts are cut (tags whole), so the
// service never refuses an upload for them; the upload window tells the
// teacher when that happened.

#include <QString>
#include <QStringList>

struct YouTubeText
{
    QString title;
    QString description;
    QStringList tags;
    bool shortened = false; // a text was cut or a tag left out
};

namespace YouTubeLimits {

constexpr int MaxTitleCharacters = 100;
constexpr int MaxDescriptionBytes = 5000;
constexpr int MaxTagCharacters = 500;

// The snippet texts for `title`, `description` and `keywords` (each may
// hold several tags separated by commas). An empty title (also one that
// held only angle brackets) becomes `fileName` without its suffix.
YouTubeText fit(const QString& title, const QString& description, const QStringList& keywords,
                const QString& fileName);

}
