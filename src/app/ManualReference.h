#pragma once

#include <vector>

#include <QImage>
#include <QString>

// The manual's page of every menu command with its keys, every toolbar button and every key
// of a drawing window, made from the command table and the key list so it cannot drift from
// them. tools/MakeManualReference writes it into resources/help/.
namespace ManualReference
{
inline constexpr const char* kPage = "reference.html";

QString Page();

// The toolbar pictures the page shows, by their path under the help folder.
struct Picture
{
    QString path;
    QImage image;
};
std::vector<Picture> Pictures();
} // namespace ManualReference
