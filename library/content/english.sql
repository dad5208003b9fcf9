-- The English lesson: chapters, words and everyday sentences with their Chinese translations.
-- 声音 names a recording inside the library folder, as in literacy.sql.
INSERT INTO xyyZJ (章号, 章节) VALUES
    (1, '单词'),
    (2, '颜色'),
    (3, '日常用语');

INSERT INTO xyySound (语号, 英语名, 汉语翻译, 章节, 声音) VALUES
    (1, 'FATHER', '父亲；爸爸
my father 我的爸爸', '单词', '英语语音库/FATHER.wav'),
    (2, 'MOTHER', '母亲；妈妈
my mother 我的妈妈', '单词', '英语语音库/MOTHER.wav'),
    (3, 'BROTHER', '兄弟；哥哥；弟弟', '单词', '英语语音库/BROTHER.wav'),
    (4, 'SISTER', '姐妹；姐姐；妹妹', '单词', '英语语音库/SISTER.wav'),
    (5, 'GRANDFATHER', '祖父；爷爷；外公', '单词', '英语语音库/GRANDFATHER.wav'),
    (6, 'GRANDMOTHER', '祖母；奶奶；外婆', '单词', '英语语音库/GRANDMOTHER.wav'),
    (7, 'BABY', '婴儿；宝宝', '单词', '英语语音库/BABY.wav'),
    (8, 'TEACHER', '老师；教师', '单词', '英语语音库/TEACHER.wav'),
    (9, 'FRIEND', '朋友', '单词', '英语语音库/FRIEND.wav'),
    (10, 'APPLE', '苹果
an apple 一个苹果', '单词', '英语语音库/APPLE.wav'),
    (11, 'BANANA', '香蕉', '单词', '英语语音库/BANANA.wav'),
    (12, 'DOG', '狗
a little dog 一只小狗', '单词', '英语语音库/DOG.wav'),
    (13, 'CAT', '猫', '单词', '英语语音库/CAT.wav'),
    (14, 'BIRD', '鸟', '单词', '英语语音库/BIRD.wav'),
    (15, 'RED', '红色；红的', '颜色', '英语语音库/RED.wav'),
    (16, 'YELLOW', '黄色；黄的', '颜色', '英语语音库/YELLOW.wav'),
    (17, 'BLUE', '蓝色；蓝的', '颜色', '英语语音库/BLUE.wav'),
    (18, 'GREEN', '绿色；绿的', '颜色', '英语语音库/GREEN.wav'),
    (19, 'WHITE', '白色；白的', '颜色', '英语语音库/WHITE.wav'),
    (20, 'BLACK', '黑色；黑的', '颜色', '英语语音库/BLACK.wav'),
    (21, 'ORANGE', '橙色
橙子', '颜色', '英语语音库/ORANGE.wav'),
    (22, 'PINK', '粉红色；粉红的', '颜色', ''),
    (23, 'Hello!', '你好！', '日常用语', '英语语音库/Hello.wav'),
    (24, 'Good morning!', '早上好！', '日常用语', '英语语音库/Good morning.wav'),
    (25, 'Good afternoon!', '下午好！', '日常用语', '英语语音库/Good afternoon.wav'),
    (26, 'Good night!', '晚安！', '日常用语', '英语语音库/Good night.wav'),
    (27, 'Goodbye!', '再见！', '日常用语', '英语语音库/Goodbye.wav'),
    (28, 'Thank you.', '谢谢你。', '日常用语', '英语语音库/Thank you.wav'),
    (29, 'You''re welcome.', '不客气。', '日常用语', '英语语音库/You''re welcome.wav'),
    (30, 'I''m sorry.', '对不起。', '日常用语', '英语语音库/I''m sorry.wav'),
    (31, 'How are you?', '你好吗？', '日常用语', '英语语音库/How are you.wav'),
    (32, 'I''m fine, thank you.', '我很好，
谢谢你。', '日常用语', '英语语音库/I''m fine thank you.wav'),
    (33, 'What''s your name?', '你叫什么名字？', '日常用语', '英语语音库/What''s your name.wav'),
    (34, 'My name is Tom.', '我叫汤姆。', '日常用语', '英语语音库/My name is Tom.wav'),
    (35, 'Nice to meet you.', '很高兴认识你。', '日常用语', '英语语音库/Nice to meet you.wav'),
    (36, 'See you tomorrow.', '明天见。', '日常用语', '英语语音库/See you tomorrow.wav'),
    (37, 'I love you.', '我爱你。', '日常用语', '英语语音库/I love you.wav');
