// An empty translation unit: keeps the aggregate libraries valid while their folders are still empty.
