// The bound on the decoded pictures one control holds: every picture a control loads from a
// file (its list items' pictures, its frame's back picture) goes through LoadControlPicture,
// which counts what the control already holds and refuses a picture that would pass the bound,
// from its header, before it is decoded.
#pragma once

#include "platform/automation/stdpicture.h"
#include "platform/draw/draw.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace vgk {

// The most bytes the decoded pictures of one control may take together (as for one bag).
inline constexpr std::int64_t MaxControlPictureBytes = MaxBagPictureBytes;

// Calls its argument with every picture image the control holds (null ones included).
using PictureVisitor = std::function<void(const std::shared_ptr<Image>&)>;
using PictureWalk = std::function<void(const PictureVisitor&)>;

// The bytes the distinct images of a walk take (an image held twice counts once).
std::int64_t HeldPictureBytes(const PictureWalk& walk);

// The picture of the file at path when it fits beside what the walk holds within
// MaxControlPictureBytes (and within every check of Image::fromFile); nullptr otherwise.
std::unique_ptr<Image> LoadControlPicture(const QString& path, const PictureWalk& walk);

} // namespace vgk
