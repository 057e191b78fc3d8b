/*
 * Turns load and save error kinds into the warning text shown to the user; None gives an empty
 * message.
 */
#include "app/FileErrorMessages.h"

UserMessage FileErrorMessage(LoadError error)
{
    switch (error) {
    case LoadError::None:
        return {};
    case LoadError::BadFormat:
        return {QStringLiteral("Unexpected file format."), MessageIcon::Warning};
    case LoadError::CannotOpen:
    case LoadError::OutOfMemory:
        // Cannot-open and out-of-memory fall through to the general open failure below, as does
        // any value outside the listed cases.
        break;
    }
    return {QStringLiteral("Failed to open document."), MessageIcon::Warning};
}

UserMessage FileErrorMessage(SaveError error)
{
    switch (error) {
    case SaveError::None:
        return {};
    case SaveError::OpenElsewhere:
        return {QStringLiteral("This file is open in another window. Close that window first, or save under "
                               "another name."),
                MessageIcon::Warning};
    case SaveError::ChangedOnDisk:
        return {QStringLiteral("The file has been changed by another program since it was opened. Replace it?"),
                MessageIcon::Warning};
    case SaveError::TooManyRecords:
    case SaveError::OutOfMemory:
    case SaveError::CannotWrite:
        // Record-limit, memory and write failures share the general save message below, as does
        // any value outside the listed cases.
        break;
    }
    return {QStringLiteral("Failed to save document."), MessageIcon::Warning};
}
