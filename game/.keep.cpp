// Keeps the aggregate libraries non-empty while their folders are being filled.
