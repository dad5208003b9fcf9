-- The lesson database: one chapter table and one entry table for each reading lesson, and SYS.
-- Entries name their chapter by its name; numbers are typed by the teacher and must be unique.
PRAGMA encoding = 'UTF-8';

CREATE TABLE SYS (
    项目 TEXT PRIMARY KEY,
    内容 TEXT
);

CREATE TABLE ZJ (
    章号 INTEGER PRIMARY KEY,
    章节 TEXT NOT NULL UNIQUE
);
CREATE TABLE szSound (
    字号 INTEGER PRIMARY KEY,
    字名 TEXT NOT NULL,
    拼音词组 TEXT,
    章节 TEXT NOT NULL,
    声音 TEXT
);
CREATE INDEX szSound_章节 ON szSound (章节);

CREATE TABLE xsZJ (
    章号 INTEGER PRIMARY KEY,
    章节 TEXT NOT NULL UNIQUE
);
CREATE TABLE xsSound (
    诗号 INTEGER PRIMARY KEY,
    诗名 TEXT NOT NULL,
    诗 TEXT,
    章节 TEXT NOT NULL,
    声音 TEXT
);
CREATE INDEX xsSound_章节 ON xsSound (章节);

CREATE TABLE xyyZJ (
    章号 INTEGER PRIMARY KEY,
    章节 TEXT NOT NULL UNIQUE
);
CREATE TABLE xyySound (
    语号 INTEGER PRIMARY KEY,
    英语名 TEXT NOT NULL,
    汉语翻译 TEXT,
    章节 TEXT NOT NULL,
    声音 TEXT
);
CREATE INDEX xyySound_章节 ON xyySound (章节);

INSERT INTO SYS (项目, 内容) VALUES ('版本', '6.0');
