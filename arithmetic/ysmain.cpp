// The arithmetic practice window (placeholder).
