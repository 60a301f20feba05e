#pragma once

#include <cstddef>

namespace velmora {

inline constexpr const char* kErrorCaption = "Ошибка";
inline constexpr const char* kNoWordDocumentMessage = "Нет загруженного документа MS Word.";
inline constexpr const char* kNoExcelDocumentMessage = "Нет загруженного документа MS Excel.";

// Captions of the reports of a failed checked call (with the trailing blank).
inline constexpr const char* kFailedCallCaption = "HRCHECK: ";
inline constexpr const char* kMissingObjectCaption = "_ASSERTE: ";

// The caption CloseWordWindow looks for, and how much of a caption it reads.
inline constexpr const char* kWordWindowCaption = "Microsoft Word";
inline constexpr size_t kCaptionBufferChars = 127;

}  // namespace velmora
